#pragma once
// One line of a test script (README "Testing port"): what happens, and before which frame.

#include <cstdint>
#include <string>

#include "host/services/input_events.hpp"
#include "util/vector.hpp"

namespace hs {

struct ScriptAction {
  enum class Kind : std::uint8_t {
    Stick,    // a finger held on the joystick at base + stick x knob radius; kept until the next
    StickUp,  // lifts the joystick finger ("stick": null)
    Touch,
    Mouse,
    Click,    // pointer down and up at the centre of the UI element at `path`
    Key,
    Pause,    // application pause (flag true) or resume (false)
    Network,  // internet reachability from now on (flag true: online)
    Throw,    // a callback throws std::runtime_error(`path`), caught and reported by the engine
    Quit,     // the window's close button (the platform's quit request)
  };
  enum class KeyAction : std::uint8_t {
    Press,  // down and up within the frame
    Down,   // held from this frame on
    Up,
  };

  int frame = 1;  // applied before this frame's update; frames count from 1
  int line = 0;   // line in the script file, for messages
  Kind kind = Kind::Key;
  Vector2 stick;            // Stick: each axis in -1..1
  TouchEvent touch;         // Touch
  MouseEvent mouse;         // Mouse
  std::string path;         // Click; Throw: the exception's text
  KeyCode key = KeyCode::None;
  KeyAction keyAction = KeyAction::Press;
  bool flag = false;        // Pause, Network
};

}  // namespace hs
