#pragma once
// Turns SDL events into the host's plain InputEvents.
//
// Coordinates: output pixels (the renderer's drawable size, which differs from the window size
// on high-DPI screens) with the origin at the bottom left. Fingers arrive normalised and are
// scaled by the output size; each SDL finger gets the lowest free small id while it is down.
// Mouse events that SDL synthesises from touches are dropped (the touch itself is reported).
// Keys: Escape and the Android Back key -> KeyCode::Escape; WASD, arrows, J, K, L, P, F3, F11,
// Return, Space, Tab, Backspace; gamepad buttons A, B, X, Y, Start, Back, and the D-pad as
// arrows. Key repeats are dropped.
// The wheel gives WheelEvents in notches (y > 0 away from the player, whatever the system's
// "natural" scrolling flips); typed text gives TextEvents (only while text input is on). The gamepad's left stick is an AxisEvent (dead zone
// kStickDeadZone, y up), sent when its value changes.
// Application state: the app is paused while the window lacks focus, is minimised or hidden,
// or the OS put the app in the background; exactly one Pause is sent when that starts and one
// Resume when it ends. Window close and SDL_QUIT give one Quit.

#include <cstdint>
#include <vector>

#include "host/services/input_events.hpp"

union SDL_Event;

namespace hs {

class SdlInput {
 public:
  static constexpr float kStickDeadZone = 0.2f;
  static constexpr int kMaxFingers = 10;

  // Output size in pixels and window size in SDL window coordinates (the mouse's units).
  void SetSizes(int outputWidth, int outputHeight, int windowWidth, int windowHeight);
  // Appends the events `e` produces to `out`.
  void Translate(const SDL_Event& e, std::vector<InputEvent>& out);
  bool Paused() const { return _paused; }
  // With multi-touch off only one finger at a time is reported; others are ignored until they
  // lift.
  void SetMultiTouch(bool enabled) { _multiTouch = enabled; }

 private:
  void TranslateWindow(const SDL_Event& e, std::vector<InputEvent>& out);
  void TranslateFinger(const SDL_Event& e, std::vector<InputEvent>& out);
  void TranslateStick(const SDL_Event& e, std::vector<InputEvent>& out);
  void UpdatePause(std::vector<InputEvent>& out);
  float MouseX(int x) const;
  float MouseY(int y) const;

  int _outputWidth = 1;
  int _outputHeight = 1;
  int _windowWidth = 1;
  int _windowHeight = 1;

  bool _focused = true;
  bool _minimized = false;
  bool _hidden = false;
  bool _background = false;
  bool _paused = false;
  bool _quitSent = false;
  bool _multiTouch = true;

  std::int64_t _fingers[kMaxFingers] = {};  // SDL finger id per small id
  bool _fingerUsed[kMaxFingers] = {};
  float _stickX = 0.0f;
  float _stickY = 0.0f;
};

}  // namespace hs
