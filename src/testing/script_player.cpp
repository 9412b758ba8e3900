/*
 * Turns script actions into input events, device switches and queued clicks, frame by frame.
 * BeforeFrame applies the actions that are due and pushes their events in one batch, and RunStage
 * later performs the clicks and throws within that frame's input phase. The two share _clicks,
 * which holds pointers into the player's own script, so the script must not change while it plays.
 * The stick is state carried between frames rather than a single event.
 */
#include "testing/script_player.hpp"

#include <stdexcept>
#include <string>
#include <utility>

#include "host/audio/audio.hpp"
#include "host/services/device_info.hpp"
#include "host/core/engine.hpp"
#include "host/ui/event_system.hpp"
#include "host/core/rect_transform.hpp"
#include "player/joystick_controller.hpp"

namespace hs {

ScriptPlayer::ScriptPlayer(Engine& engine, TestScript script, Audio* audio, DeviceInfo* device)
    : _engine(engine), _script(std::move(script)), _audio(audio), _device(device) {
  // Registers `this` with the engine, so the destructor must remove the stage before the object
  // goes away.
  _stage = _engine.AddStage(FramePhase::Input, *this, "ScriptPlayer");
  _clicks.reserve(16);
  _events.reserve(64);
}

ScriptPlayer::~ScriptPlayer() { _engine.RemoveStage(_stage); }

void ScriptPlayer::BeforeFrame(int frame) {
  _frame = frame;
  _clicks.clear();
  _events.clear();
  const std::vector<ScriptAction>& actions = _script.Actions();
  const ScriptAction* stickAction = nullptr;
  // Actions are in frame order, so the first later one ends the loop. With <=, actions of a
  // skipped frame are caught up instead of lost.
  while (_next < actions.size() && actions[_next].frame <= frame) {
    const ScriptAction& action = actions[_next++];
    if (action.kind == ScriptAction::Kind::Stick) stickAction = &action;
    Apply(action);
  }
  // Aiming waits until all actions are applied, so two sticks in one frame send one touch with the
  // last value. `stickAction` is null on frames that merely keep holding.
  if (_stickHeld) HoldStick(stickAction);
  if (!_events.empty()) _engine.PushInput(_events);
}

void ScriptPlayer::Apply(const ScriptAction& action) {
  using Kind = ScriptAction::Kind;
  switch (action.kind) {
    case Kind::Stick:
      _stickHeld = true;
      _stickValue = action.stick;
      break;
    case Kind::StickUp:
      _stickHeld = false;
      // The finger lifts at the last point sent, and only if it ever went down: a stick set and
      // lifted within one frame sends nothing.
      if (_stickDown) PushStickTouch(TouchPhase::Ended, _stickPoint);
      _stickDown = false;
      break;
    case Kind::Touch:
      _events.push_back(InputEvent::Touch(action.touch));
      break;
    case Kind::Mouse:
      _events.push_back(InputEvent::Mouse(action.mouse));
      break;
    case Kind::Click:
    case Kind::Throw:
      _clicks.push_back(&action);
      break;
    case Kind::Key:
      // Press passes both tests and so pushes down, then up; Down passes only the first and Up
      // only the second.
      if (action.keyAction != ScriptAction::KeyAction::Up) {
        _events.push_back(InputEvent::Key({.key = action.key, .down = true}));
      }
      if (action.keyAction != ScriptAction::KeyAction::Down) {
        _events.push_back(InputEvent::Key({.key = action.key, .down = false}));
      }
      break;
    case Kind::Pause:
      _events.push_back(
          InputEvent::App({.kind = action.flag ? AppEventKind::Pause : AppEventKind::Resume}));
      if (_audio != nullptr) _audio->SetPaused(action.flag);
      break;
    case Kind::Quit:
      _events.push_back(InputEvent::App({.kind = AppEventKind::Quit}));
      break;
    case Kind::Network:
      if (_device != nullptr) {
        _device->SetReachabilityMode(action.flag ? ReachabilityMode::AlwaysOnline
                                                 : ReachabilityMode::AlwaysOffline);
      }
      break;
  }
}

void ScriptPlayer::HoldStick(const ScriptAction* action) {
  const JoystickController* joystick = JoystickController::Instance;
  const RectTransform* base = joystick != nullptr ? joystick->Base() : nullptr;
  if (base == nullptr) {
    // A finger already down stays where it is; a new stick needs a joystick to aim at.
    if (action != nullptr) Fail(*action, "\"stick\": there is no on-screen joystick in this scene");
    return;
  }
  const Vector2 centre = base->Position().XY();
  // With the centre at (200, 150), a radius of 80 and a stick of (0.5, -1), the target is (240,
  // 70).
  const Vector2 target = centre + _stickValue * joystick->KnobMovementRadiusInPixels();
  if (!_stickDown) {
    _stickDown = true;
    // After a start at the centre, the next frame finds the target different from _stickPoint and
    // sends the move. A stick of (0, 0) has its target there already, so no move follows.
    PushStickTouch(TouchPhase::Began, joystick->SnapsBaseToFirstTouch() ? centre : target);
  } else if (target.x != _stickPoint.x || target.y != _stickPoint.y) {
    PushStickTouch(TouchPhase::Moved, target);
  }
}

void ScriptPlayer::PushStickTouch(TouchPhase phase, Vector2 point) {
  _stickPoint = point;
  _events.push_back(
      InputEvent::Touch({.fingerId = kStickFingerId, .phase = phase, .x = point.x, .y = point.y}));
}

void ScriptPlayer::RunStage(Engine& engine) {
  (void)engine;
  if (_clicks.empty()) return;
  EventSystem* events = EventSystem::Current();
  for (const ScriptAction* click : _clicks) {
    if (click->kind == ScriptAction::Kind::Throw) {
      // Caught where the engine catches any callback's exception, and reported the same way.
      Engine::Guarded("ScriptPlayer", "Throw", [click] { throw std::runtime_error(click->path); });
      continue;
    }
    if (events == nullptr) {
      Fail(*click, "click \"" + click->path + "\": the game has no UI event system");
      continue;
    }
    const EventSystem::ClickResult result = events->ClickByPath(click->path);
    if (result != EventSystem::ClickResult::Clicked) {
      // A failed click does not end the loop; the frame's remaining clicks and throws still run.
      Fail(*click, "click \"" + click->path + "\": " + EventSystem::ToString(result));
    }
  }
  _clicks.clear();
}

void ScriptPlayer::Fail(const ScriptAction& action, const std::string& message) {
  // _failure tests true while it is still Ok, so this returns once an error is stored.
  if (!_failure) return;  // keep the first
  _failure = Error{"script line " + std::to_string(action.line) + " (frame " +
                   std::to_string(_frame) + "): " + message};
}

}  // namespace hs
