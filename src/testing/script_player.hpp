#pragma once
// Plays a test script into the running game. Before each frame's Step the app calls
// BeforeFrame(n): that frame's touches, mouse, keys and pauses are pushed into the engine's
// input queue (so the frame's input phase sees them), reachability is switched, and clicks are
// queued for this player's Input stage, which runs right after the UI event system's own and
// clicks by path through it - so click handlers run where real clicks run, before Start and
// Update. A scripted throw runs in the same stage, inside the engine's guard, so it is reported
// like any callback's exception ("ScriptPlayer.Throw ()").
//
// The stick is a finger (kStickFingerId) held on the on-screen joystick at its base + (x, y) x
// the knob radius in pixels, re-aimed every frame from the joystick's current base, so it
// follows a base that moves; a stick that snaps its base to the first touch gets the finger
// at the base first and the offset from the next frame on. "stick": null lifts the finger.
//
// A key "press" is a down and an up in the same frame (Input reports GetKeyDown that frame). A
// click on a path that is missing, inactive, covered or not interactable is a script failure:
// Failure() names the script line and frame, and the app stops with exit code 2.
//
// Allocation-free per frame once warm.

#include <cstddef>
#include <vector>

#include "testing/test_script.hpp"
#include "host/core/frame_stage.hpp"
#include "host/services/input_events.hpp"
#include "util/result.hpp"
#include "util/vector.hpp"

namespace hs {

class Audio;
class DeviceInfo;
class Engine;

class ScriptPlayer : public IFrameStage {
 public:
  // Reserved for the joystick finger, so script touches (ids 0..) never collide with it.
  static constexpr int kStickFingerId = 1000;

  // `audio` (application pause) and `device` (reachability) may be null: those actions are then
  // only pushed as input. All must outlive the player.
  ScriptPlayer(Engine& engine, TestScript script, Audio* audio, DeviceInfo* device);
  ~ScriptPlayer() override;
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  void BeforeFrame(int frame);
  void RunStage(Engine& engine) override;

  // Ok until an action fails; then the first failure ("script line 7 (frame 120): ...").
  const Status& Failure() const { return _failure; }
  // Every action has been applied.
  bool Done() const { return _next >= _script.Actions().size(); }
  const TestScript& Script() const { return _script; }

 private:
  void Apply(const ScriptAction& action);
  void HoldStick(const ScriptAction* action);
  void PushStickTouch(TouchPhase phase, Vector2 point);
  void Fail(const ScriptAction& action, const std::string& message);

  Engine& _engine;
  TestScript _script;
  Audio* _audio;
  DeviceInfo* _device;
  StageId _stage = 0;
  std::size_t _next = 0;
  int _frame = 0;
  std::vector<const ScriptAction*> _clicks;  // this frame's clicks and throws, for the Input stage
  std::vector<InputEvent> _events;           // this frame's input
  Status _failure;
  bool _stickHeld = false;     // a "stick" is in force
  bool _stickDown = false;     // its finger has gone down
  Vector2 _stickValue;         // axes asked for, each in -1..1
  Vector2 _stickPoint;         // screen pixels last sent
  const ScriptAction* _stickAction = nullptr;
};

}  // namespace hs
