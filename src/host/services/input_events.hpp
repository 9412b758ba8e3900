#pragma once
// Plain input events the platform pushes into the host once per frame.
// Screen coordinates are pixels with the origin at the bottom left, y up.

#include <cstdint>
#include <string_view>
#include <vector>

namespace hs {

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };
enum class MouseButtonAction : std::uint8_t { Down, Up, Move };

// Keys the game reacts to; the platform maps its own codes onto these.
enum class KeyCode : std::uint16_t {
  None,
  Escape,  // also the device Back key
  Return, Space, Tab, Backspace, F3, F11,
  Up, Down, Left, Right,
  W, A, S, D, J, K, L, P,
  GamepadA, GamepadB, GamepadX, GamepadY, GamepadStart, GamepadBack,
};

struct TouchEvent {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  float x = 0.0f;  // pixels from the left
  float y = 0.0f;  // pixels from the bottom
};

struct MouseEvent {
  MouseButtonAction action = MouseButtonAction::Move;
  int button = 0;  // 0 left, 1 right, 2 middle
  float x = 0.0f;
  float y = 0.0f;
};

struct KeyEvent {
  KeyCode key = KeyCode::None;
  bool down = true;
};

// Mouse wheel (or two-finger scroll) notches; y > 0 is away from the player (scroll up), x > 0
// to the right.
struct WheelEvent {
  float x = 0.0f;
  float y = 0.0f;
};

// Text typed while the platform's text input is on: UTF-8, NUL-terminated, at most
// kMaxBytes bytes, cut only between characters (a longer text comes as several events, see
// AppendTextEvents).
struct TextEvent {
  static constexpr std::size_t kMaxBytes = 15;
  char text[kMaxBytes + 1] = {};
};

// A steering axis from keyboard or gamepad, each component in -1..1.
struct AxisEvent {
  float x = 0.0f;
  float y = 0.0f;
};

enum class AppEventKind : std::uint8_t { Pause, Resume, Quit, Resize };

struct AppEvent {
  AppEventKind kind = AppEventKind::Pause;
  int width = 0;   // pixels, for Resize
  int height = 0;  // pixels, for Resize
};

enum class InputEventKind : std::uint8_t { Touch, Mouse, Key, Axis, App, Wheel, Text };

// A tagged union rather than std::variant keeps it trivially copyable and cheap to queue.
struct InputEvent {
  InputEventKind kind = InputEventKind::App;
  union {
    TouchEvent touch;
    MouseEvent mouse;
    KeyEvent key;
    AxisEvent axis;
    AppEvent app;
    WheelEvent wheel;
    TextEvent text;
  };
  InputEvent() : app() {}
  static InputEvent Touch(TouchEvent e) { InputEvent v; v.kind = InputEventKind::Touch; v.touch = e; return v; }
  static InputEvent Mouse(MouseEvent e) { InputEvent v; v.kind = InputEventKind::Mouse; v.mouse = e; return v; }
  static InputEvent Key(KeyEvent e) { InputEvent v; v.kind = InputEventKind::Key; v.key = e; return v; }
  static InputEvent Axis(AxisEvent e) { InputEvent v; v.kind = InputEventKind::Axis; v.axis = e; return v; }
  static InputEvent App(AppEvent e) { InputEvent v; v.kind = InputEventKind::App; v.app = e; return v; }
  static InputEvent Wheel(WheelEvent e) { InputEvent v; v.kind = InputEventKind::Wheel; v.wheel = e; return v; }
};

// Appends `text` as Text events, each as full as the cut between characters allows; bytes of
// a broken UTF-8 sequence are dropped. Allocates only when `out` must grow.
void AppendTextEvents(std::string_view text, std::vector<InputEvent>& out);

}  // namespace hs
