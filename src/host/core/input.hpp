#pragma once
// The input state the game reads during a frame, rebuilt at the start of each frame from the
// InputEvents the platform pushed since the previous one. Allocation-free.
//
// Touches: a finger appears with phase Began in the frame its event arrives, then Moved (if it
// moved that frame) or Stationary, and Ended/Canceled in the frame it lifts, after which it is
// gone. A finger that begins and lifts within one frame shows Began in that frame and Ended in
// the next, so no tap is lost. Touch order is the order fingers went down. At most kMaxTouches.
// Mouse buttons and keys: Down/Up are true only in the frame the event arrived (both can be true
// when a press and a release share a frame); Held follows the latest event.
// Steering axis: the latest gamepad axis event when it is non-zero, else the arrow keys / WASD.
// Back: the Escape / device Back key or the gamepad Back button, down this frame.
// Wheel: the notches of this frame's wheel events, summed. Text: this frame's typed text in the
// order it came, up to kMaxTypedBytes (the rest of a flood is dropped).

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "host/services/input_events.hpp"
#include "util/vector.hpp"

namespace hs {

struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels, origin bottom left
  Vector2 deltaPosition;  // pixels moved this frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int kMaxTouches = 10;
  static constexpr int kMouseButtons = 3;
  static constexpr int kMaxKeys = 64;  // room above the last KeyCode
  static constexpr std::size_t kMaxTypedBytes = 256;

  // Starts a frame: ages last frame's state, then applies `events` in order.
  void BeginFrame(std::span<const InputEvent> events);

  int TouchCount() const { return _touchCount; }
  // i in [0, TouchCount()); out of range gives an Ended touch at the origin.
  const Touch& GetTouch(int i) const;

  Vector2 MousePosition() const { return _mousePosition; }
  bool GetMouseButtonDown(int button) const { return Bit(_mouseDown, button); }
  bool GetMouseButtonUp(int button) const { return Bit(_mouseUp, button); }
  bool GetMouseButton(int button) const { return Bit(_mouseHeld, button); }
  // Wheel notches this frame (x right, y away from the player).
  Vector2 MouseScrollDelta() const { return _scrollDelta; }
  // UTF-8 typed this frame.
  std::string_view TypedText() const { return {_typed.data(), _typedLength}; }

  bool GetKeyDown(KeyCode key) const { return KeyBit(_keyDown, key); }
  bool GetKeyUp(KeyCode key) const { return KeyBit(_keyUp, key); }
  bool GetKey(KeyCode key) const { return KeyBit(_keyHeld, key); }

  // Each component in -1..1; the keyboard's diagonal is normalised to length 1.
  Vector2 SteeringAxis() const;
  bool BackPressed() const {
    return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::GamepadBack);
  }

  // Window size from the latest Resize event; 0 until one arrives.
  int ScreenWidth() const { return _screenWidth; }
  int ScreenHeight() const { return _screenHeight; }
  bool QuitRequested() const { return _quitRequested; }

 private:
  void ApplyTouch(const TouchEvent& e);
  void ApplyMouse(const MouseEvent& e);
  void ApplyKey(const KeyEvent& e);
  void ApplyText(const TextEvent& e);
  int FindTouch(int fingerId) const;
  void RemoveTouch(int index);

  static bool Bit(std::uint8_t bits, int i) {
    return i >= 0 && i < kMouseButtons && ((bits >> i) & 1u) != 0;
  }
  static bool KeyBit(const std::array<bool, kMaxKeys>& bits, KeyCode key) {
    const auto i = static_cast<std::size_t>(key);
    return i < bits.size() && bits[i];
  }

  std::array<Touch, kMaxTouches> _touches{};
  std::array<bool, kMaxTouches> _endNextFrame{};  // began and lifted in the same frame
  std::array<TouchPhase, kMaxTouches> _endPhase{};
  std::array<Vector2, kMaxTouches> _endPosition{};
  int _touchCount = 0;

  Vector2 _mousePosition;
  Vector2 _scrollDelta;
  std::array<char, kMaxTypedBytes> _typed{};
  std::size_t _typedLength = 0;
  std::uint8_t _mouseDown = 0;
  std::uint8_t _mouseUp = 0;
  std::uint8_t _mouseHeld = 0;

  std::array<bool, kMaxKeys> _keyDown{};
  std::array<bool, kMaxKeys> _keyUp{};
  std::array<bool, kMaxKeys> _keyHeld{};

  Vector2 _gamepadAxis;
  int _screenWidth = 0;
  int _screenHeight = 0;
  bool _quitRequested = false;
};

}  // namespace hs
