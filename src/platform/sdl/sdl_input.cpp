/*
 * Turns one SDL event at a time into plain input events appended to the caller's list. Translate
 * handles the simple kinds itself and passes window, finger and stick events to helpers, which
 * keep state between events: pause conditions, finger slots and the last stick position. Pointer
 * positions are scaled with the sizes from SetSizes, so the host has to update those before it
 * translates, and y is turned over to count from the bottom. Focus, visibility and background
 * changes meet in UpdatePause, which reports only changes of the combined state.
 */
#include "platform/sdl/sdl_input.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace hs {
namespace {

// Scancodes name physical positions, so W, A, S and D stay in the same place on every keyboard
// layout. Keys that are not listed give None, which Translate drops.
KeyCode MapKey(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE: case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
    case SDL_SCANCODE_F3: return KeyCode::F3;
    case SDL_SCANCODE_F11: return KeyCode::F11;
    case SDL_SCANCODE_UP: return KeyCode::Up;
    case SDL_SCANCODE_DOWN: return KeyCode::Down;
    case SDL_SCANCODE_LEFT: return KeyCode::Left;
    case SDL_SCANCODE_RIGHT: return KeyCode::Right;
    case SDL_SCANCODE_W: return KeyCode::W;
    case SDL_SCANCODE_A: return KeyCode::A;
    case SDL_SCANCODE_S: return KeyCode::S;
    case SDL_SCANCODE_D: return KeyCode::D;
    case SDL_SCANCODE_J: return KeyCode::J;
    case SDL_SCANCODE_K: return KeyCode::K;
    case SDL_SCANCODE_L: return KeyCode::L;
    case SDL_SCANCODE_P: return KeyCode::P;
    default: return KeyCode::None;
  }
}

KeyCode MapButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return KeyCode::GamepadA;
    case SDL_CONTROLLER_BUTTON_B: return KeyCode::GamepadB;
    case SDL_CONTROLLER_BUTTON_X: return KeyCode::GamepadX;
    case SDL_CONTROLLER_BUTTON_Y: return KeyCode::GamepadY;
    case SDL_CONTROLLER_BUTTON_START: return KeyCode::GamepadStart;
    case SDL_CONTROLLER_BUTTON_BACK: return KeyCode::GamepadBack;
    // The D-pad shares its codes with the arrow keys, so both steer the same way.
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::Right;
    default: return KeyCode::None;
  }
}

// The numbering differs from SDL's, where middle is 2 and right is 3. Other buttons give -1 and
// produce no event.
int MapMouseButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// -1..1 with the dead zone removed and the rest rescaled, so the stick starts from 0.
float StickValue(Sint16 raw, float deadZone) {
  // A raw value of -32768 would come out slightly below -1, hence the clamp.
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  const float mag = std::fabs(v);
  if (mag < deadZone) return 0.0f;
  // With a dead zone of 0.2, an input of 0.6 gives 0.4 / 0.8 = 0.5, -0.6 gives -0.5, and full
  // deflection still gives 1. The dead zone must stay below 1 or the divisor is no longer
  // positive.
  return std::copysign((mag - deadZone) / (1.0f - deadZone), v);
}

}  // namespace

// Sizes are held at 1 or more because MouseX and MouseY divide by the window size.
void SdlInput::SetSizes(int outputWidth, int outputHeight, int windowWidth, int windowHeight) {
  _outputWidth = std::max(1, outputWidth);
  _outputHeight = std::max(1, outputHeight);
  _windowWidth = std::max(1, windowWidth);
  _windowHeight = std::max(1, windowHeight);
}

// With an output 1920 wide and a window 960 wide, x = 100 becomes 200.
float SdlInput::MouseX(int x) const {
  return static_cast<float>(x) * static_cast<float>(_outputWidth) / static_cast<float>(_windowWidth);
}

// SDL counts y down from the top. With an output 1280 high and a window 640 high, y = 100 scales
// to 200 and becomes 1080.
float SdlInput::MouseY(int y) const {
  const float scaled =
      static_cast<float>(y) * static_cast<float>(_outputHeight) / static_cast<float>(_windowHeight);
  return static_cast<float>(_outputHeight) - scaled;
}

void SdlInput::Translate(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.type) {
    case SDL_QUIT:
      // Closing the last window makes SDL send both a close event and SDL_QUIT. The flag is shared
      // with TranslateWindow and is not cleared again, so one Quit goes out.
      if (!_quitSent) out.push_back(InputEvent::App({.kind = AppEventKind::Quit}));
      _quitSent = true;
      break;
    // Both the "will" and the "did" event set the flag; whichever comes second changes nothing in
    // UpdatePause.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND:
      _background = true;
      UpdatePause(out);
      break;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      _background = false;
      UpdatePause(out);
      break;
    case SDL_WINDOWEVENT:
      TranslateWindow(e, out);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat != 0) break;
      const KeyCode key = MapKey(e.key.keysym.scancode);
      if (key != KeyCode::None) {
        out.push_back(InputEvent::Key({.key = key, .down = e.type == SDL_KEYDOWN}));
      }
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const KeyCode key = MapButton(e.cbutton.button);
      if (key != KeyCode::None) {
        out.push_back(InputEvent::Key({.key = key, .down = e.type == SDL_CONTROLLERBUTTONDOWN}));
      }
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      TranslateStick(e, out);
      break;
    case SDL_MOUSEMOTION:
      // A second guard beside the hint set by the host: a mouse event made from a touch would
      // report the same contact twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      out.push_back(InputEvent::Mouse({.action = MouseButtonAction::Move, .button = 0,
                                       .x = MouseX(e.motion.x), .y = MouseY(e.motion.y)}));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      const int button = MapMouseButton(e.button.button);
      if (button < 0) break;
      out.push_back(InputEvent::Mouse(
          {.action = e.type == SDL_MOUSEBUTTONDOWN ? MouseButtonAction::Down : MouseButtonAction::Up,
           .button = button, .x = MouseX(e.button.x), .y = MouseY(e.button.y)}));
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      TranslateFinger(e, out);
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL marks the direction as flipped when the system reverses scrolling. Multiplying by -1
      // undoes that: a flipped -1.5 becomes 1.5.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      out.push_back(InputEvent::Wheel({.x = e.wheel.preciseX * flip, .y = e.wheel.preciseY * flip}));
      break;
    }
    case SDL_TEXTINPUT:
      // One SDL text event carries a UTF-8 string that may hold several characters.
      AppendTextEvents(e.text.text, out);
      break;
    default:
      break;
  }
}

// Cases that change a pause condition break and reach UpdatePause at the end; close, resize and
// unhandled events return before it.
void SdlInput::TranslateWindow(const SDL_Event& e, std::vector<InputEvent>& out) {
  switch (e.window.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
    case SDL_WINDOWEVENT_MINIMIZED: _minimized = true; break;
    // A minimised window can come back maximised, so either event ends the minimised state.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: _minimized = false; break;
    case SDL_WINDOWEVENT_HIDDEN: _hidden = true; break;
    case SDL_WINDOWEVENT_SHOWN: _hidden = false; break;
    case SDL_WINDOWEVENT_CLOSE:
      if (!_quitSent) out.push_back(InputEvent::App({.kind = AppEventKind::Quit}));
      _quitSent = true;
      return;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // SetSizes has been called with the new sizes by the host before translating.
      out.push_back(InputEvent::App(
          {.kind = AppEventKind::Resize, .width = _outputWidth, .height = _outputHeight}));
      return;
    default:
      return;
  }
  UpdatePause(out);
}

void SdlInput::UpdatePause(std::vector<InputEvent>& out) {
  // Any single condition is enough to pause. If minimising also takes the focus, the first event
  // sends Pause and the second nothing; after restoring, Resume waits until the focus is back as
  // well.
  const bool paused = !_focused || _minimized || _hidden || _background;
  if (paused == _paused) return;
  _paused = paused;
  out.push_back(InputEvent::App({.kind = paused ? AppEventKind::Pause : AppEventKind::Resume}));
}

// Maps SDL's arbitrary finger ids to slots 0 to kMaxFingers - 1. A slot is taken on finger down,
// looked up on motion and freed on finger up.
void SdlInput::TranslateFinger(const SDL_Event& e, std::vector<InputEvent>& out) {
  const std::int64_t sdlId = e.tfinger.fingerId;
  int id = -1;
  for (int i = 0; i < kMaxFingers; ++i) {
    // The used flag has to be checked too, because a freed slot keeps its old SDL id.
    if (_fingerUsed[i] && _fingers[i] == sdlId) id = i;
  }
  if (e.type == SDL_FINGERDOWN) {
    if (id < 0) {
      // Only new fingers are held back, so those already down when multi-touch is switched off are
      // still followed. An ignored finger gets no slot, and its later motion and lift are dropped
      // below.
      if (!_multiTouch) {
        for (const bool used : _fingerUsed) {
          if (used) return;  // one finger is already down
        }
      }
      // Takes the lowest free slot: with 0 and 1 down, lifting 0 makes the next new finger 0
      // again.
      for (int i = 0; i < kMaxFingers && id < 0; ++i) {
        if (!_fingerUsed[i]) id = i;
      }
      if (id < 0) return;  // more fingers than the game tracks
      _fingerUsed[id] = true;
      _fingers[id] = sdlId;
    }
  } else if (id < 0) {
    return;  // a finger that went down before we were listening
  }
  const TouchPhase phase = e.type == SDL_FINGERDOWN   ? TouchPhase::Began
                           : e.type == SDL_FINGERUP   ? TouchPhase::Ended
                                                      : TouchPhase::Moved;
  // Finger positions are fractions of the window, clamped so that a touch at the edge stays within
  // the output. At a height of 1280, y = 0.25 from the top becomes 0.75 * 1280 = 960.
  const float x = std::clamp(e.tfinger.x, 0.0f, 1.0f) * static_cast<float>(_outputWidth);
  const float y = (1.0f - std::clamp(e.tfinger.y, 0.0f, 1.0f)) * static_cast<float>(_outputHeight);
  out.push_back(InputEvent::Touch({.fingerId = id, .phase = phase, .x = x, .y = y}));
  // Freed only after the Ended event has been added, so that event still carries the finger's id.
  if (e.type == SDL_FINGERUP) _fingerUsed[id] = false;
}

void SdlInput::TranslateStick(const SDL_Event& e, std::vector<InputEvent>& out) {
  if (e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) {
    return;
  }
  const float v = StickValue(e.caxis.value, kStickDeadZone);
  // SDL reports one axis per event, so the other half of the pair comes from the last known
  // position.
  float x = _stickX, y = _stickY;
  if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) x = v;
  else y = -v;  // SDL's stick y points down
  // Movement inside the dead zone keeps giving 0 and so sends nothing. A negated zero compares
  // equal to 0 and does not count as a change.
  if (x == _stickX && y == _stickY) return;
  _stickX = x;
  _stickY = y;
  out.push_back(InputEvent::Axis({.x = x, .y = y}));
}

}  // namespace hs
