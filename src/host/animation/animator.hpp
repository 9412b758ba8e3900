#pragma once
// Plays an AnimatorController on a scene object: the current state and its clip time, the
// parameter values, transitions, events and state behaviours (rules in animator_controller.hpp).
// Stepped by the AnimationSystem in the Late stage on game time (or on real time with
// UpdateMode::UnscaledTime, for animations that run while the game is paused). A disabled
// animator, or one on an inactive object, does not advance; it keeps its state and parameters
// and goes on from there when enabled again.
//
// Output: CurrentSprite() is the current state's frame; when the state has frames and the object
// carries a SpriteRenderer, the animator sets its sprite each step. The renderer is looked for
// once and kept until the animation stage tells of a change of the object's components (or it
// is destroyed).
//
// Play(state) switches at once (OnStateExit of the old state's behaviours, OnStateEnter of the
// new one's) and restarts nothing when that state is already playing; Play(state, time) always
// jumps. Unknown state or parameter names are logged as warnings and change nothing.
//
// A step does only the work its inputs ask for: the transitions whose conditions hold are looked
// for again only once the state or a parameter value changed, and the frame found for a clip
// time is kept, with the clip time up to which it stays the same, until the play-head passes
// that time or the state is entered again. Both give exactly what the full search gives.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "host/animation/animated_component.hpp"
#include "host/services/sprite.hpp"

namespace hs {

class AnimatorController;
class SpriteRenderer;

class Animator final : public AnimatedComponent {
 public:
  enum class UpdateMode { GameTime, UnscaledTime };
  static constexpr int kMaxTransitionsPerStep = 16;  // guards a loop of zero-time transitions
  static constexpr int kMaxLoopsPerStep = 1000;       // event loops walked in one step

  Animator();
  explicit Animator(std::shared_ptr<const AnimatorController> controller);
  ~Animator() override;

  // Resets to the controller's default state and parameter values (no behaviour is told).
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return _controller.get(); }

  // A state or parameter name for callers that use the same one every frame: it remembers
  // the index it was found at, so it is looked up by name once per controller. It views its
  // name, which must outlive it (a literal, say). Main thread only, like the animator.
  class Key {
   public:
    constexpr explicit Key(std::string_view name) : _name(name) {}
    std::string_view Name() const { return _name; }

   private:
    friend class Animator;
    std::string_view _name;
    mutable std::uint64_t _stateOf = 0;  // serial of the controller _state was found in
    mutable int _state = -1;
    mutable std::uint64_t _parameterOf = 0;
    mutable int _parameter = -1;
    mutable bool _parameterIsTrigger = false;
  };

  void Play(std::string_view stateName);
  void Play(std::string_view stateName, float normalizedTime);
  void Play(const Key& state);

  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  // Inline while the key already knows this controller's layout; by name (and logged like the
  // name forms) otherwise.
  void SetBool(const Key& name, bool value) {
    if (KnownParameter(name, false)) {
      SetValue(name._parameter, value ? 1 : 0);
    } else {
      SetBoolSlow(name, value);
    }
  }
  bool GetBool(const Key& name) const {
    return KnownParameter(name, false) ? _values[name._parameter] != 0 : GetBoolSlow(name);
  }
  void SetTrigger(const Key& name) {
    if (KnownParameter(name, true)) {
      SetValue(name._parameter, 1);
    } else {
      SetTriggerSlow(name);
    }
  }

  // "" without a controller.
  std::string_view CurrentStateName() const;
  bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
  // Seconds of clip time / clip length; counts loops (1.5 = half-way through the second loop);
  // 1 for a zero-length clip.
  float NormalizedTime() const;
  // The current frame; kNoSprite when the state has none.
  SpriteId CurrentSprite() const;

  UpdateMode GetUpdateMode() const { return _updateMode; }
  void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }  // negative counts as 0

  // Runs `seconds` of animator time now (what the Late stage does each frame). Does nothing
  // while the animator is disabled or its object inactive.
  void Advance(float seconds);
  void Animate(const Time& time) override;
  void ComponentsChanged() override { _rendererKnown = false; }

 private:
  struct Choice {
    int transition = -1;
    double offset = 0.0;  // clip seconds from now
  };
  // The frame last found and the play-heads it holds for: clip times from `from` up to (not
  // including) `until`, within the switch `switches` (state and controller unchanged).
  struct ShownFrame {
    std::uint32_t switches = 0;
    bool valid = false;
    SpriteId sprite = kNoSprite;
    double from = 0.0;   // clip seconds
    double until = 0.0;  // clip seconds; infinite for a frame held until the next switch
  };
  static constexpr int kInlineParameters = 16;  // parameters kept inside the animator
  static constexpr int kKeptCandidates = 4;      // transitions a search remembers

  // Every change of a parameter value goes through here, so a step knows when they moved.
  void SetValue(int index, std::uint8_t value) {
    std::uint8_t& slot = _values[index];
    if (slot != value) {
      slot = value;
      ++_valueChanges;
    }
  }
  bool KnownParameter(const Key& key, bool trigger) const {
    return key._parameterOf == _controllerSerial && key._parameter >= 0 &&
           key._parameterIsTrigger == trigger;
  }
  void SetBoolSlow(const Key& name, bool value);
  bool GetBoolSlow(const Key& name) const;
  void SetTriggerSlow(const Key& name);
  int StateIndex(const Key& key) const;
  int ParameterIndex(const Key& key) const;
  void PlayIndex(int index, std::string_view stateName);
  // `index` as FindParameter gave it for `name`; -1 (logged) when absent or of the other type.
  int Parameter(int index, std::string_view name, bool trigger, const char* operation) const;
  int Parameter(std::string_view name, bool trigger, const char* operation) const;
  Choice ChooseTransition(bool instantUsed);
  // The transition's own conditions hold, and it is not an any-state one back into the state.
  bool MayLeave(int transition) const;
  void FindCandidates();
  bool ConditionsHold(int transition) const;
  double ExitOffset(float exitTime, bool& reachable) const;
  // Moves the play-head, firing events on the way; false when an event switched the state,
  // disabled the animator or changed the controller. The firing part is kept out of line, so
  // the common step that passes no event stays small.
  bool AdvanceClip(double clipSeconds);
  [[gnu::noinline]] bool AdvanceClipFiring(double clipSeconds);
  // The rest of a step once `choice` is due within it: transitions, one after another.
  [[gnu::noinline]] void AdvanceThrough(double remaining, Choice choice);
  void SwitchTo(int state, double clipTime);
  void ConsumeTriggers(int transition);
  void ShowFrame();
  // CurrentSprite for a state with frames, from the shown frame while it holds.
  SpriteId FrameSprite() const;
  SpriteId FindFrame() const;

  std::shared_ptr<const AnimatorController> _controller;
  std::uint64_t _controllerSerial = 0;  // the controller's Serial(); 0 without one
  // The object's first sprite renderer (or none) when _rendererKnown; valid while the stage has
  // not told of a change of the object's components, since only a free can end it.
  SpriteRenderer* _renderer = nullptr;
  bool _rendererKnown = false;
  // Parameter values by index: the inline array, or _moreValues for a controller with more.
  std::uint8_t* _values = _inlineValues.data();
  std::array<std::uint8_t, kInlineParameters> _inlineValues{};
  std::vector<std::uint8_t> _moreValues;
  std::uint64_t _valueChanges = 0;  // moves with every change of a parameter value
  // The transitions that may leave _candidatesState with the values at _candidatesChanges, in
  // the order they are checked: _candidateCount of them, or -1 when there were too many to
  // keep. _candidatesState is -1 while no search is known.
  int _candidatesState = -1;
  int _candidateCount = 0;
  std::uint64_t _candidatesChanges = 0;
  std::array<int, kKeptCandidates> _candidates{};
  mutable ShownFrame _shown;
  int _state = -1;
  double _time = 0.0;     // clip seconds in the current state
  bool _fresh = false;    // entered and not advanced yet: events at the entry time are due
  std::uint32_t _switches = 0;
  UpdateMode _updateMode = UpdateMode::GameTime;
  float _speed = 1.0f;
};

}  // namespace hs
