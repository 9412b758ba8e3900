#pragma once
// The state machine asset of one kind of character (zombie, catapult, top bar ...): states with
// their clips, bool and trigger parameters, transitions and events. Built once from a
// Description, validated, then shared read-only by every Animator that plays it.
//
//   using Type = AnimatorController::ParameterType;
//   using If = AnimatorController::ConditionMode;
//   auto zombie = AnimatorController::Build({
//       .parameters = {{"Walk"}, {"Attacking"}, {"Died"},
//                      {"Attack", Type::Trigger}, {"idle", Type::Trigger}},
//       .states = {{.name = "Idle", .length = 0.5f, .frames = {"zombie_idle_0"}},
//                  {.name = "Walk", .length = 0.6f, .frames = {"zombie_walk_0", ...}},
//                  {.name = "Attack", .length = 0.4f, .loop = false,
//                   .behaviours = {std::make_shared<StopAttacking>()}},
//                  {.name = "Death", .length = 0.8f, .loop = false,
//                   .events = {{.time = 0.8f, .name = "PoolZombie",
//                               .call = AnimatorController::CallInParents(&Zombie::PoolZombie)}}}},
//       .transitions = {{.from = "", .to = "Death", .conditions = {{"Died", If::IsTrue}}},
//                       {.from = "Idle", .to = "Attack",
//                        .conditions = {{"Attack", If::Triggered}}},
//                       {.from = "Attack", .to = "Idle", .exitTime = 1.0f}}});
//
// CLIPS: a state's clip lasts `length` seconds of its own time (animator speed x state speed x
// delta); its sprite frames are spread evenly over it. A looping clip repeats; a non-looping one
// holds its last frame, while its normalised time keeps growing past 1.
//
// TRANSITIONS are checked in each step: any-state ones (from = "") first, then the current
// state's, in the order given; the first that can fire earliest wins. A transition fires when
// all its conditions hold and, with an exit time e (normalised), once the state's normalised
// time reaches e (a looping state with e < 1: each time a loop passes e). Without an exit time
// it fires at once, and at most one such transition fires per step (so two bool transitions
// never ping-pong within a frame). A trigger used by a firing transition is consumed; a trigger
// no transition uses stays set until one does or it is reset. An any-state transition does not
// lead back into the current state unless canTransitionToSelf.
//
// EVENTS fire when the clip's play-head passes their time: once per loop for a looping clip,
// exactly once for a non-looping one, however long the step (an event at the very end of a
// clip fires once even when one frame jumps far past it). Events at time 0 fire when the state
// is entered. `call` receives the animator; CallInParents binds a component operation on the
// animator's object or its parents.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/animator.hpp"
#include "host/services/log_stream.hpp"
#include "host/core/scene_object.hpp"
#include "host/services/sprite.hpp"
#include "host/animation/state_machine_behaviour.hpp"
#include "util/result.hpp"

namespace hs {

class AnimatorController {
 public:
  enum class ParameterType { Bool, Trigger };
  enum class ConditionMode { IsTrue, IsFalse, Triggered };

  struct Parameter {
    std::string name{};
    ParameterType type = ParameterType::Bool;
    bool defaultValue = false;  // bools only
  };
  struct Event {
    float time = 0.0f;  // seconds into the clip, 0..length
    std::string name{};   // for logs
    std::function<void(Animator&)> call{};
  };
  struct State {
    std::string name{};
    float length = 1.0f;  // seconds
    bool loop = true;
    float speed = 1.0f;
    std::vector<std::string> frames{};  // sprite names, spread evenly over the clip
    std::vector<Event> events{};
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours{};
  };
  struct Condition {
    std::string parameter{};
    ConditionMode mode = ConditionMode::IsTrue;
  };
  struct Transition {
    std::string from{};  // "" = any state
    std::string to{};
    std::vector<Condition> conditions{};
    std::optional<float> exitTime{};  // normalised
    bool canTransitionToSelf = false;
  };
  struct Description {
    std::vector<Parameter> parameters{};
    std::vector<State> states{};
    std::vector<Transition> transitions{};
    std::string defaultState{};  // "" = the first state
  };

  // Resolved forms, indices into the controller's lists.
  struct ResolvedCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::IsTrue;
  };
  struct ResolvedTransition {
    int from = -1;  // -1 = any state
    int to = -1;
    std::vector<ResolvedCondition> conditions{};
    std::optional<float> exitTime{};
    bool canTransitionToSelf = false;
  };
  struct ResolvedState {
    State source;                   // events sorted by time
    std::vector<SpriteId> frames;   // resolved from source.frames
    std::vector<int> transitions;   // indices of transitions from this state
    // frameStarts[k - 1]: the first clip time at which FrameIndexAt reaches frame k (k >= 1).
    // FrameIndexAt only grows with the time, so these few comparisons give its answer exactly,
    // without its division.
    std::vector<double> frameStarts;

    // The frame shown `clipTime` seconds into the clip (0 <= clipTime <= length, length > 0).
    int FrameIndex(double clipTime) const {
      int index = 0;
      const int starts = static_cast<int>(frameStarts.size());
      while (index < starts && clipTime >= frameStarts[index]) ++index;
      return index;
    }
  };

  // Frames spread evenly over a clip: the frame at `clipTime` of `count` over `length` seconds.
  static int FrameIndexAt(double clipTime, double length, int count);

  // Checks names and numbers and looks the frames up in `sprites`; an error names the problem.
  static Result<std::shared_ptr<const AnimatorController>> Build(
      Description description, const SpriteLibrary& sprites = SpriteLibrary::Shared());

  // A controller of the shared sprite library kept for the whole process in `cache`: built from
  // `describe()` on first use and retried on later calls while its frames are not loaded yet
  // (null until then). The first failure is logged once, prefixed with `owner`.
  struct SharedCache {
    std::shared_ptr<const AnimatorController> controller;
    bool failureLogged = false;
  };
  static std::shared_ptr<const AnimatorController> BuildShared(SharedCache& cache,
                                                               std::string_view owner,
                                                               Description (*describe)());

  // An event call that runs `method` on the first T on the animator's object or its parents;
  // logs a warning when there is none.
  template <class T>
  static std::function<void(Animator&)> CallInParents(void (T::*method)());

  // Unique to this controller in the process (never 0): what Animator::Key remembers it by.
  std::uint64_t Serial() const { return _serial; }

  int StateCount() const { return static_cast<int>(_states.size()); }
  const ResolvedState& GetState(int index) const { return _states[index]; }
  int FindState(std::string_view name) const;  // -1 when absent
  int DefaultState() const { return _defaultState; }
  int ParameterCount() const { return static_cast<int>(_parameters.size()); }
  const Parameter& GetParameter(int index) const { return _parameters[index]; }
  int FindParameter(std::string_view name) const;  // -1 when absent
  const std::vector<int>& AnyStateTransitions() const { return _anyState; }
  const ResolvedTransition& GetTransition(int index) const { return _transitions[index]; }

 private:
  static std::uint64_t NextSerial();

  std::uint64_t _serial = NextSerial();
  std::vector<Parameter> _parameters;
  std::vector<ResolvedState> _states;
  std::vector<ResolvedTransition> _transitions;
  std::vector<int> _anyState;
  int _defaultState = 0;
};

template <class T>
std::function<void(Animator&)> AnimatorController::CallInParents(void (T::*method)()) {
  return [method](Animator& animator) {
    if (T* target = animator.Object().template GetComponentInParent<T>()) {
      (target->*method)();
    } else {
      LogStream::LogWarning("Animation event on '" + animator.Object().Name() +
                            "' found no component to call on it or its parents.");
    }
  };
}

}  // namespace hs
