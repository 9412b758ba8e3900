/*
 * Plays a controller's state machine for one object: Animate steps it through Advance, then
 * ShowFrame hands the current sprite to the renderer. Advance repeatedly picks the earliest
 * transition, runs the clip up to it while firing events, and switches state until the step is
 * used up. Events and behaviours may call back into the animator, so SetController and SwitchTo
 * both bump _switches, and code that has called out compares it to notice that its state is no
 * longer current. _fresh marks a state whose starting moment has not been stepped over yet.
 */
#include "host/animator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "host/animator_controller.hpp"
#include "host/engine.hpp"
#include "host/log_stream.hpp"
#include "host/sprite_renderer.hpp"
#include "host/time.hpp"
#include "util/period_wrap.hpp"

namespace hs {

using ParameterType = AnimatorController::ParameterType;
using ConditionMode = AnimatorController::ConditionMode;

namespace {

// Loops a step of a looping clip without events may pass without any floor arithmetic: far
// below kMaxLoopsPerStep, whatever the rounding of the loop counts.
constexpr double kQuietLoops = Animator::kMaxLoopsPerStep / 2;

}  // namespace

Animator::Animator() = default;

Animator::Animator(std::shared_ptr<const AnimatorController> controller) {
  SetController(std::move(controller));
}

Animator::~Animator() = default;

// Puts all parameters back to their defaults and enters the default state without any OnStateEnter
// or OnStateExit call. The counter is bumped even for a null controller, so a step in progress
// stops after the callback that did this.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _controllerSerial = _controller ? _controller->Serial() : 0;
  _parameters.clear();
  _state = -1;
  _time = 0.0;
  _fresh = false;
  ++_switches;
  if (!_controller) return;
  for (int i = 0; i < _controller->ParameterCount(); ++i) {
    _parameters.push_back(_controller->GetParameter(i).defaultValue ? 1 : 0);
  }
  _state = _controller->DefaultState();
  _fresh = true;
}

// ---- parameters ------------------------------------------------------------------------------

int Animator::Parameter(int index, std::string_view name, bool trigger,
                        const char* operation) const {
  // Also the way out when there is no controller, since the lookups then give -1; the dereference
  // below relies on that.
  if (index < 0) {
    LogStream::LogWarning("Animator." + std::string(operation) + " on '" + Object().Name() +
                          "': parameter '" + std::string(name) + "' does not exist.");
    return -1;
  }
  if ((_controller->GetParameter(index).type == ParameterType::Trigger) != trigger) {
    LogStream::LogWarning("Animator." + std::string(operation) + " on '" + Object().Name() +
                          "': parameter '" + std::string(name) + "' is not a " +
                          (trigger ? "trigger." : "bool."));
    return -1;
  }
  return index;
}

int Animator::Parameter(std::string_view name, bool trigger, const char* operation) const {
  return Parameter(_controller ? _controller->FindParameter(name) : -1, name, trigger, operation);
}

int Animator::StateIndex(const Key& key) const {
  if (!_controller) return -1;
  // The key remembers its last lookup, including a failed one, under the controller's serial. A
  // key used in turn with two controllers searches by name at each change.
  if (key._stateOf != _controller->Serial()) {
    key._state = _controller->FindState(key._name);
    key._stateOf = _controller->Serial();
  }
  return key._state;
}

int Animator::ParameterIndex(const Key& key) const {
  if (!_controller) return -1;
  if (key._parameterOf != _controller->Serial()) {
    key._parameter = _controller->FindParameter(key._name);
    key._parameterIsTrigger =
        key._parameter >= 0 &&
        _controller->GetParameter(key._parameter).type == ParameterType::Trigger;
    key._parameterOf = _controller->Serial();
  }
  return key._parameter;
}

void Animator::SetBool(std::string_view name, bool value) {
  const int i = Parameter(name, false, "SetBool");
  if (i >= 0) _parameters[i] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, false, "GetBool");
  return i >= 0 && _parameters[i] != 0;
}

void Animator::SetTrigger(std::string_view name) {
  const int i = Parameter(name, true, "SetTrigger");
  // A trigger is a flag and not a count: set twice before a transition uses it, it still fires
  // only one.
  if (i >= 0) _parameters[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
  const int i = Parameter(name, true, "ResetTrigger");
  if (i >= 0) _parameters[i] = 0;
}

void Animator::SetBoolSlow(const Key& name, bool value) {
  const int i = Parameter(ParameterIndex(name), name.Name(), false, "SetBool");
  if (i >= 0) _parameters[i] = value ? 1 : 0;
}

bool Animator::GetBoolSlow(const Key& name) const {
  const int i = Parameter(ParameterIndex(name), name.Name(), false, "GetBool");
  return i >= 0 && _parameters[i] != 0;
}

void Animator::SetTriggerSlow(const Key& name) {
  const int i = Parameter(ParameterIndex(name), name.Name(), true, "SetTrigger");
  if (i >= 0) _parameters[i] = 1;
}

// ---- state -----------------------------------------------------------------------------------

std::string_view Animator::CurrentStateName() const {
  // The view points into the controller's own string, so it must not outlive that controller.
  if (!_controller || _state < 0) return {};
  return _controller->GetState(_state).source.name;
}

float Animator::NormalizedTime() const {
  if (!_controller || _state < 0) return 0.0f;
  const float length = _controller->GetState(_state).source.length;
  // Not wrapped for looping clips: 1.5 seconds into a 0.6 second clip gives 2.5. A clip of no
  // length counts as finished.
  return length > 0.0f ? static_cast<float>(_time / length) : 1.0f;
}

SpriteId Animator::CurrentSprite() const {
  if (!_controller || _state < 0) return kNoSprite;
  const auto& state = _controller->GetState(_state);
  const int count = static_cast<int>(state.frames.size());
  if (count == 0) return kNoSprite;
  const double length = state.source.length;
  if (length <= 0.0) return state.frames.back();
  // At 1.5 seconds a looping 0.6 second clip shows the frame for 0.3, while a non-looping one
  // stays at 0.6, its last frame.
  const double t = state.source.loop ? WrapToPeriod(_time, length) : std::min(_time, length);
  return state.frames[state.FrameIndex(t)];
}

void Animator::Play(std::string_view stateName) {
  PlayIndex(_controller ? _controller->FindState(stateName) : -1, stateName);
}

void Animator::Play(const Key& state) { PlayIndex(StateIndex(state), state.Name()); }

void Animator::PlayIndex(int index, std::string_view stateName) {
  if (index < 0) {
    LogStream::LogWarning("Animator.Play on '" + Object().Name() + "': no state named '" +
                          std::string(stateName) + "'.");
    return;
  }
  // Playing the current state again lets it run on; the overload with a normalised time restarts
  // it instead.
  if (index != _state) SwitchTo(index, 0.0);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const int index = _controller ? _controller->FindState(stateName) : -1;
  if (index < 0) {
    LogStream::LogWarning("Animator.Play on '" + Object().Name() + "': no state named '" +
                          std::string(stateName) + "'.");
    return;
  }
  // Negative and non-finite times start at 0, but values above 1 are kept: 1.5 in a 2 second clip
  // starts at 3 seconds.
  const double t = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0;
  SwitchTo(index, t * _controller->GetState(index).source.length);
}

// The new state is in place before any callback runs, so OnStateExit already sees it as current.
// The old controller is held because a callback may replace it while its behaviour lists are being
// walked.
void Animator::SwitchTo(int state, double clipTime) {
  const std::shared_ptr<const AnimatorController> keep = _controller;
  const int old = _state;
  const std::uint32_t serial = ++_switches;
  _state = state;
  _time = clipTime;
  _fresh = true;
  if (old >= 0) {
    for (const auto& behaviour : keep->GetState(old).source.behaviours) {
      Engine::Guarded(*this, "OnStateExit", [&] { behaviour->OnStateExit(*this); });
    }
  }
  // An exit callback that switched again has already entered its own state, so entering this one
  // now would come late and out of order.
  if (_switches != serial) return;
  for (const auto& behaviour : keep->GetState(state).source.behaviours) {
    Engine::Guarded(*this, "OnStateEnter", [&] { behaviour->OnStateEnter(*this); });
    if (_switches != serial) return;
  }
}

// ---- stepping --------------------------------------------------------------------------------

bool Animator::ConditionsHold(int transition) const {
  // An empty list holds, so a transition without conditions depends on its exit time alone. IsTrue
  // and Triggered read the value alike; they differ only in ConsumeTriggers.
  for (const auto& c : _controller->GetTransition(transition).conditions) {
    const bool on = _parameters[c.parameter] != 0;
    if (c.mode == ConditionMode::IsFalse ? on : !on) return false;
  }
  return true;
}

// Gives the clip seconds from now until the exit time is reached, 0 if it already has been.
double Animator::ExitOffset(float exitTime, bool& reachable) const {
  const auto& state = _controller->GetState(_state).source;
  reachable = true;
  const double length = state.length;
  if (length <= 0.0) return 0.0;
  const double target = static_cast<double>(exitTime) * length;
  if (state.loop && exitTime < 1.0f) {
    // The next time a loop passes the exit time; the present moment only when just entered
    // (otherwise the previous step already had its chance at it).
    double k = std::max(0.0, std::ceil((_time - target) / length));
    double at = k * length + target;
    if (at < _time || (at == _time && !_fresh)) at += length;
    return at - _time;
  }
  return std::max(0.0, target - _time);  // reached once, and stays reached
}

// Returns the earliest candidate even if it lies beyond the current step; Advance compares the
// offset with the time it has left.
Animator::Choice Animator::ChooseTransition(bool instantUsed) const {
  Choice best;
  double bestOffset = std::numeric_limits<double>::infinity();
  auto consider = [&](int index) {
    const auto& t = _controller->GetTransition(index);
    if (t.from < 0 && t.to == _state && !t.canTransitionToSelf) return;
    if (!ConditionsHold(index)) return;
    double offset = 0.0;
    if (t.exitTime) {
      bool reachable = false;
      offset = ExitOffset(*t.exitTime, reachable);
      if (!reachable) return;
    } else if (instantUsed) {
      return;
    }
    // Strictly less, so on a tie the one considered first wins, which puts any-state transitions
    // ahead.
    if (offset < bestOffset) {
      bestOffset = offset;
      best = {index, offset};
    }
  };
  for (int index : _controller->AnyStateTransitions()) consider(index);
  for (int index : _controller->GetState(_state).transitions) consider(index);
  return best;
}

void Animator::ConsumeTriggers(int transition) {
  for (const auto& c : _controller->GetTransition(transition).conditions) {
    if (c.mode == ConditionMode::Triggered) _parameters[c.parameter] = 0;
  }
}

// Most steps fire nothing: the controller is only held (against an event swapping it) from the
// first event on.
bool Animator::AdvanceClip(double clipSeconds) {
  std::shared_ptr<const AnimatorController> keep;
  // Returns false when an event's callback switched the state, swapped the controller or disabled
  // the animator. _time is then left alone, as it may already belong to another state.
  const auto& state = _controller->GetState(_state).source;
  const double t0 = _time;
  const double t1 = t0 + clipSeconds;
  const bool fresh = _fresh;
  _fresh = false;
  const std::uint32_t serial = _switches;
  auto fire = [&](const AnimatorController::Event& e, double at) {
    if (!keep) keep = _controller;
    // The callback sees the play-head at the event's own moment, not at the end of the step.
    _time = at;
    Engine::Guarded(*this, "AnimationEvent", [&] { e.call(*this); });
    return _switches == serial && _controller == keep && IsActiveAndEnabled();
  };
  auto due = [&](double at, double from, double to) {
    // The start is excluded and the end included, so an event on the border of two steps fires
    // only in the first. A fresh state includes its start too, which lets events at time 0 fire.
    return (at > from || (fresh && at >= from)) && at <= to;
  };
  const double length = state.length;
  if (state.events.empty() && state.loop && clipSeconds < kQuietLoops * length) {
    _time = t1;  // no event to fire, and too few loops passed for the warning below
    return true;
  }
  if (state.loop && length > 0.0) {
    double first = std::floor(t0 / length);
    const double last = std::floor(t1 / length);
    if (last - first > kMaxLoopsPerStep) {
      LogStream::LogWarning("Animator on '" + Object().Name() + "': one step passed more than " +
                            std::to_string(kMaxLoopsPerStep) + " loops; only the last fire events.");
      first = last - kMaxLoopsPerStep;
    }
    // With a length of 0.5 and a step from 0.4 to 1.1, k runs from 0 to 2, and an event at 0.45
    // fires at 0.45 and 0.95.
    for (double k = first; k <= last; k += 1.0) {
      for (const auto& e : state.events) {
        const double at = k * length + e.time;
        if (due(at, t0, t1) && !fire(e, at)) return false;
      }
    }
  } else {
    // Clamping makes the end count once: from 0.7 to 3 in a 0.8 second clip, an event at 0.8
    // fires; the next step runs from 0.8 to 0.8 and finds nothing due.
    const double c0 = std::min(t0, length);
    const double c1 = std::min(t1, length);
    for (const auto& e : state.events) {
      // The max keeps the play-head from jumping back when the state was started past its end.
      if (due(e.time, c0, c1) && !fire(e, std::max<double>(e.time, t0))) return false;
    }
  }
  _time = t1;
  return true;
}

// The controller is held (against a callback swapping it) only once a transition is due; until
// then nothing is called out of the animator.
void Animator::Advance(float seconds) {
  if (!_controller || _state < 0 || !IsActiveAndEnabled()) return;
  // A bad step becomes 0 instead of returning, so transitions that are due at once can still fire.
  // The same holds at speed 0.
  if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
  const AnimatorController* controller = _controller.get();
  std::shared_ptr<const AnimatorController> keep;
  double remaining = static_cast<double>(seconds) * std::max(0.0f, _speed);
  bool instantUsed = false;
  for (int transitions = 0;; ++transitions) {
    const double stateSpeed = controller->GetState(_state).source.speed;
    const double clipRemaining = remaining * stateSpeed;
    const Choice choice = ChooseTransition(instantUsed);
    // Nothing can fire within this step, so the clip takes all the time left.
    if (choice.transition < 0 || choice.offset > clipRemaining) {
      AdvanceClip(clipRemaining);
      return;
    }
    // Ends cycles that use no time, such as zero-length states leading to each other by exit
    // times. Checked before firing, so no trigger is consumed.
    if (transitions >= kMaxTransitionsPerStep) {
      LogStream::LogWarning("Animator on '" + Object().Name() + "': more than " +
                            std::to_string(kMaxTransitionsPerStep) +
                            " transitions in one step; the rest waits for the next frame.");
      return;
    }
    if (!keep) keep = _controller;
    if (!AdvanceClip(choice.offset)) return;
    // Offsets are in clip seconds and remaining is not: at state speed 2 an offset of 0.1 uses
    // 0.05. At speed 0 only an offset of 0 gets here, so there is nothing to subtract.
    if (stateSpeed > 0.0) remaining -= choice.offset / stateSpeed;
    const auto& t = controller->GetTransition(choice.transition);
    if (!t.exitTime) instantUsed = true;
    // Done before the switch, so a trigger set again by one of its callbacks survives.
    ConsumeTriggers(choice.transition);
    const std::uint32_t serial = _switches;
    SwitchTo(t.to, 0.0);
    // SwitchTo adds exactly one; any more means a callback changed the state, and the rest of the
    // step is dropped.
    if (_switches != serial + 1 || _controller != keep || !IsActiveAndEnabled()) return;
  }
}

void Animator::Animate(const Time& time) {
  Advance(_updateMode == UpdateMode::UnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
  // Runs even when Advance stopped early, so a state chosen by a callback shows its sprite in the
  // same frame.
  ShowFrame();
}

// The renderer found is kept while it lives: components are only ever added after it, so it
// stays the object's first until it is destroyed.
void Animator::ShowFrame() {
  // A state without frames leaves the renderer's last sprite in place.
  if (!_controller || _state < 0 || _controller->GetState(_state).frames.empty()) return;
  SpriteRenderer* renderer = _renderer.Get();
  if (renderer == nullptr) {
    renderer = GetComponent<SpriteRenderer>();
    _renderer = ComponentHandle<SpriteRenderer>(renderer);
  }
  if (renderer != nullptr) renderer->SetSprite(CurrentSprite());
}

}  // namespace hs
