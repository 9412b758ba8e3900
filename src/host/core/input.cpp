/*
 * Turns a frame's queued events into state that can be polled. BeginFrame first ages the touches
 * and clears the per-frame flags, then hands each event in order to its Apply method, so later
 * events build on earlier ones. Held keys and buttons, the pointer, the gamepad axis and the
 * screen size carry over between frames. Touches sit packed at the front of parallel arrays, which
 * RemoveTouch keeps aligned.
 */
#include "host/core/input.hpp"

#include <cmath>

namespace hs {

void Input::BeginFrame(std::span<const InputEvent> events) {
  // Age last frame: lifted fingers go, the others rest until an event moves them.
  for (int i = _touchCount - 1; i >= 0; --i) {
    // Walking backwards keeps the indices still to visit valid, because RemoveTouch shifts only
    // later entries down.
    const TouchPhase p = _touches[static_cast<std::size_t>(i)].phase;
    if (p == TouchPhase::Ended || p == TouchPhase::Canceled) RemoveTouch(i);
  }
  for (int i = 0; i < _touchCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    Touch& t = _touches[k];
    t.deltaPosition = {};
    // A lift held back from the previous frame is delivered now, with the movement from the last
    // position to the lift point as its delta.
    if (_endNextFrame[k]) {
      _endNextFrame[k] = false;
      t.deltaPosition = _endPosition[k] - t.position;
      t.position = _endPosition[k];
      t.phase = _endPhase[k];
    } else {
      t.phase = TouchPhase::Stationary;
    }
  }
  _mouseDown = 0;
  _mouseUp = 0;
  _scrollDelta = {};
  _typedLength = 0;
  _keyDown.fill(false);
  _keyUp.fill(false);

  for (const InputEvent& e : events) {
    switch (e.kind) {
      case InputEventKind::Touch:
        ApplyTouch(e.touch);
        break;
      case InputEventKind::Mouse:
        ApplyMouse(e.mouse);
        break;
      case InputEventKind::Key:
        ApplyKey(e.key);
        break;
      case InputEventKind::Axis:
        _gamepadAxis = {std::fmax(-1.0f, std::fmin(1.0f, e.axis.x)),
                        std::fmax(-1.0f, std::fmin(1.0f, e.axis.y))};
        break;
      case InputEventKind::Wheel:
        // One infinite or NaN notch would spoil the sum for the whole frame.
        if (std::isfinite(e.wheel.x) && std::isfinite(e.wheel.y)) {
          _scrollDelta += Vector2{e.wheel.x, e.wheel.y};
        }
        break;
      case InputEventKind::Text:
        ApplyText(e.text);
        break;
      case InputEventKind::App:
        if (e.app.kind == AppEventKind::Quit) _quitRequested = true;
        if (e.app.kind == AppEventKind::Resize && e.app.width > 0 && e.app.height > 0) {
          _screenWidth = e.app.width;
          _screenHeight = e.app.height;
        }
        break;
    }
  }
}

void Input::ApplyText(const TextEvent& e) {
  // The event is NUL-terminated within its buffer, and holds whole characters.
  std::size_t length = 0;
  while (length < TextEvent::kMaxBytes && e.text[length] != '\0') ++length;
  // An event that does not fit is dropped whole, so no UTF-8 character is cut. With 250 bytes
  // stored, 10 more are refused, yet a later 4 still fit.
  if (_typedLength + length > kMaxTypedBytes) return;
  for (std::size_t i = 0; i < length; ++i) _typed[_typedLength + i] = e.text[i];
  _typedLength += length;
}

const Touch& Input::GetTouch(int i) const {
  // Static, so the returned reference stays valid after the call.
  static const Touch kNone{0, {}, {}, TouchPhase::Ended};
  if (i < 0 || i >= _touchCount) return kNone;
  return _touches[static_cast<std::size_t>(i)];
}

int Input::FindTouch(int fingerId) const {
  for (int i = 0; i < _touchCount; ++i) {
    if (_touches[static_cast<std::size_t>(i)].fingerId == fingerId) return i;
  }
  return -1;
}

void Input::RemoveTouch(int index) {
  // Shifting down, rather than swapping in the last entry, preserves the order fingers went down.
  // All four arrays must move together.
  for (int i = index; i + 1 < _touchCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    _touches[k] = _touches[k + 1];
    _endNextFrame[k] = _endNextFrame[k + 1];
    _endPhase[k] = _endPhase[k + 1];
    _endPosition[k] = _endPosition[k + 1];
  }
  --_touchCount;
}

void Input::ApplyTouch(const TouchEvent& e) {
  const Vector2 position{e.x, e.y};
  int i = FindTouch(e.fingerId);
  switch (e.phase) {
    case TouchPhase::Began: {
      if (i >= 0) RemoveTouch(i);  // a finger id reused without its end: start afresh
      // An eleventh finger is ignored, and so are its later events, since FindTouch will not know
      // its id.
      if (_touchCount >= kMaxTouches) return;
      const auto k = static_cast<std::size_t>(_touchCount++);
      _touches[k] = Touch{e.fingerId, position, {}, TouchPhase::Began};
      // The slot may still hold the flag of a touch that used it earlier.
      _endNextFrame[k] = false;
      return;
    }
    case TouchPhase::Moved: {
      if (i < 0) return;
      const auto k = static_cast<std::size_t>(i);
      Touch& t = _touches[k];
      if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) return;
      // The finger has already lifted, so its position stays put until the stored end is
      // delivered.
      if (_endNextFrame[k]) return;
      // Several moves in one frame add up: x going 10, 14, 20 gives a delta of 10.
      t.deltaPosition += position - t.position;
      t.position = position;
      // A new finger that also moves keeps Began, or the game would miss its start.
      if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
      return;
    }
    case TouchPhase::Stationary:
      return;
    case TouchPhase::Ended:
    case TouchPhase::Canceled: {
      if (i < 0) return;
      const auto k = static_cast<std::size_t>(i);
      Touch& t = _touches[k];
      if (t.phase == TouchPhase::Began) {  // keep the Began visible for this frame
        _endNextFrame[k] = true;
        _endPhase[k] = e.phase;
        _endPosition[k] = position;
        return;
      }
      t.deltaPosition += position - t.position;
      t.position = position;
      t.phase = e.phase;
      return;
    }
  }
}

void Input::ApplyMouse(const MouseEvent& e) {
  _mousePosition = {e.x, e.y};
  if (e.button < 0 || e.button >= kMouseButtons) return;
  // One bit per button: button 2 uses mask 4.
  const auto bit = static_cast<std::uint8_t>(1u << e.button);
  if (e.action == MouseButtonAction::Down) {
    _mouseDown |= bit;
    _mouseHeld |= bit;
  } else if (e.action == MouseButtonAction::Up) {
    _mouseUp |= bit;
    _mouseHeld &= static_cast<std::uint8_t>(~bit);
  }
}

void Input::ApplyKey(const KeyEvent& e) {
  const auto i = static_cast<std::size_t>(e.key);
  if (i >= _keyHeld.size() || e.key == KeyCode::None) return;
  if (e.down) {
    if (!_keyHeld[i]) _keyDown[i] = true;  // key repeat is not a new press
    _keyHeld[i] = true;
  } else {
    // A release with no recorded press sets no Up flag.
    if (_keyHeld[i]) _keyUp[i] = true;
    _keyHeld[i] = false;
  }
}

Vector2 Input::SteeringAxis() const {
  // Any non-zero gamepad value overrides the keyboard entirely; the two are not mixed.
  if (_gamepadAxis.x != 0.0f || _gamepadAxis.y != 0.0f) return _gamepadAxis;
  const auto held = [this](KeyCode a, KeyCode b) { return GetKey(a) || GetKey(b); };
  Vector2 v{(held(KeyCode::Right, KeyCode::D) ? 1.0f : 0.0f) -
                (held(KeyCode::Left, KeyCode::A) ? 1.0f : 0.0f),
            (held(KeyCode::Up, KeyCode::W) ? 1.0f : 0.0f) -
                (held(KeyCode::Down, KeyCode::S) ? 1.0f : 0.0f)};
  // Right and up give (1, 1), squared length 2, scaled to about (0.71, 0.71). Opposite keys cancel
  // to 0.
  if (v.SqrMagnitude() > 1.0f) v = v.Normalized();
  return v;
}

}  // namespace hs
