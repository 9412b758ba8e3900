#include "host/animation/animator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "host/animation/animator_controller.hpp"
#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/core/time.hpp"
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

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  _controller = std::move(controller);
  _controllerSerial = _controller ? _controller->Serial() : 0;
  _values = _inlineValues.data();
  _moreValues.clear();
  ++_valueChanges;
  _candidatesState = -1;
  _state = -1;
  _time = 0.0;
  _fresh = false;
  ++_switches;
  if (!_controller) return;
  const int count = _controller->ParameterCount();
  if (count > kInlineParameters) {
    _moreValues.assign(static_cast<std::size_t>(count), 0);
    _values = _moreValues.data();
  }
  for (int i = 0; i < count; ++i) _values[i] = _controller->GetParameter(i).defaultValue ? 1 : 0;
  _state = _controller->DefaultState();
  _fresh = true;
}

// ---- parameters ------------------------------------------------------------------------------

int Animator::Parameter(int index, std::string_view name, bool trigger,
                        const char* operation) const {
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
  if (i >= 0) SetValue(i, value ? 1 : 0);
}

bool Animator::GetBool(std::string_view name) const {
  const int i = Parameter(name, false, "GetBool");
  return i >= 0 && _values[i] != 0;
}

void Animator::SetTrigger(std::string_view name) {
  const int i = Parameter(name, true, "SetTrigger");
  if (i >= 0) SetValue(i, 1);
}

void Animator::ResetTrigger(std::string_view name) {
  const int i = Parameter(name, true, "ResetTrigger");
  if (i >= 0) SetValue(i, 0);
}

void Animator::SetBoolSlow(const Key& name, bool value) {
  const int i = Parameter(ParameterIndex(name), name.Name(), false, "SetBool");
  if (i >= 0) SetValue(i, value ? 1 : 0);
}

bool Animator::GetBoolSlow(const Key& name) const {
  const int i = Parameter(ParameterIndex(name), name.Name(), false, "GetBool");
  return i >= 0 && _values[i] != 0;
}

void Animator::SetTriggerSlow(const Key& name) {
  const int i = Parameter(ParameterIndex(name), name.Name(), true, "SetTrigger");
  if (i >= 0) SetValue(i, 1);
}

// ---- state -----------------------------------------------------------------------------------

std::string_view Animator::CurrentStateName() const {
  if (!_controller || _state < 0) return {};
  return _controller->GetState(_state).source.name;
}

float Animator::NormalizedTime() const {
  if (!_controller || _state < 0) return 0.0f;
  const float length = _controller->GetState(_state).source.length;
  return length > 0.0f ? static_cast<float>(_time / length) : 1.0f;
}

SpriteId Animator::CurrentSprite() const {
  if (!_controller || _state < 0 || _controller->GetState(_state).frames.empty()) return kNoSprite;
  return FrameSprite();
}

SpriteId Animator::FrameSprite() const {
  const ShownFrame& shown = _shown;
  if (shown.valid && shown.switches == _switches && _time >= shown.from && _time < shown.until) {
    return shown.sprite;
  }
  return FindFrame();
}

// The frame of a state with frames at the present clip time, and how long it holds. Within
// one switch the clip time only grows, and the frame index only grows with the clip time
// inside a loop, so the frame found at `from` holds until the next frame's start:
//  - a held clip shows frames[FrameIndex(min(t, length))]: the same while t < that start, and
//    for good once it is the last frame;
//  - a looping clip shows frames[FrameIndex(t - n x length)] with n whole loops; the remainder
//    is exact (as fmod's), so with n fixed the frame holds while fma(-n, length, t) stays
//    below the next start (or below length for the last frame). Rounding keeps the order of
//    the exact values, so `until` is taken as the first clip time whose fma reaches that
//    start: every earlier one is exactly below it.
// A clip time out of that arithmetic's reach (huge, infinite, not a number) is found afresh.
SpriteId Animator::FindFrame() const {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr double kExactQuotients = 2251799813685248.0;  // 2^51, as in WrapToPeriod
  const auto& state = _controller->GetState(_state);
  const double length = state.source.length;
  ShownFrame& shown = _shown;
  shown.valid = false;
  shown.switches = _switches;
  shown.from = _time;
  if (length <= 0.0) {
    shown.sprite = state.frames.back();
    shown.until = kInfinity;
    shown.valid = true;
    return shown.sprite;
  }
  const int starts = static_cast<int>(state.frameStarts.size());
  if (!state.source.loop) {
    const int index = state.FrameIndex(std::min(_time, length));
    shown.sprite = state.frames[index];
    shown.until = index < starts ? state.frameStarts[index] : kInfinity;
    shown.valid = true;
    return shown.sprite;
  }
  const double t = WrapToPeriod(_time, length);
  const int index = state.FrameIndex(t);
  shown.sprite = state.frames[index];
  if (!(_time >= 0.0) || !std::isfinite(_time) || !(_time / length < kExactQuotients)) {
    return shown.sprite;
  }
  double loops = _time < length ? 0.0 : std::floor(_time / length);
  if (std::fma(-loops, length, _time) < 0.0) loops -= 1.0;
  if (std::fma(-loops, length, _time) != t) return shown.sprite;
  const double next = index < starts ? state.frameStarts[index] : length;
  auto reached = [&](double at) { return std::fma(-loops, length, at) >= next; };
  double until = std::fma(loops, length, next);
  for (int i = 0; i < 4 && reached(std::nextafter(until, -kInfinity)); ++i) {
    until = std::nextafter(until, -kInfinity);
  }
  if (reached(std::nextafter(until, -kInfinity))) return shown.sprite;
  for (int i = 0; i < 4 && !reached(until); ++i) until = std::nextafter(until, kInfinity);
  shown.until = until;
  shown.valid = true;
  return shown.sprite;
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
  if (index != _state) SwitchTo(index, 0.0);
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
  const int index = _controller ? _controller->FindState(stateName) : -1;
  if (index < 0) {
    LogStream::LogWarning("Animator.Play on '" + Object().Name() + "': no state named '" +
                          std::string(stateName) + "'.");
    return;
  }
  const double t = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0;
  SwitchTo(index, t * _controller->GetState(index).source.length);
}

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
  if (_switches != serial) return;
  for (const auto& behaviour : keep->GetState(state).source.behaviours) {
    Engine::Guarded(*this, "OnStateEnter", [&] { behaviour->OnStateEnter(*this); });
    if (_switches != serial) return;
  }
}

// ---- stepping --------------------------------------------------------------------------------

bool Animator::ConditionsHold(int transition) const {
  for (const auto& c : _controller->GetTransition(transition).conditions) {
    const bool on = _values[c.parameter] != 0;
    if (c.mode == ConditionMode::IsFalse ? on : !on) return false;
  }
  return true;
}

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

// Which transitions may leave the current state is a matter of the state and the parameter
// values alone (the exit times only decide among those): they are looked for again only when
// either has changed since the last search.
bool Animator::MayLeave(int index) const {
  const auto& t = _controller->GetTransition(index);
  if (t.from < 0 && t.to == _state && !t.canTransitionToSelf) return false;
  return ConditionsHold(index);
}

void Animator::FindCandidates() {
  _candidatesState = _state;
  _candidatesChanges = _valueChanges;
  _candidateCount = 0;
  auto keep = [&](int index) {
    if (!MayLeave(index)) return;
    if (_candidateCount >= 0 && _candidateCount < kKeptCandidates) {
      _candidates[static_cast<std::size_t>(_candidateCount++)] = index;
    } else {
      _candidateCount = -1;  // too many to keep: each step checks them all
    }
  };
  for (int index : _controller->AnyStateTransitions()) keep(index);
  for (int index : _controller->GetState(_state).transitions) keep(index);
}

// Any-state transitions first, then the state's, in their order: the earliest wins, the first
// of equals.
Animator::Choice Animator::ChooseTransition(bool instantUsed) {
  if (_state != _candidatesState || _valueChanges != _candidatesChanges) FindCandidates();
  if (_candidateCount == 0) return {};
  Choice best;
  double bestOffset = std::numeric_limits<double>::infinity();
  auto consider = [&](int index) {
    const auto& t = _controller->GetTransition(index);
    double offset = 0.0;
    if (t.exitTime) {
      bool reachable = false;
      offset = ExitOffset(*t.exitTime, reachable);
      if (!reachable) return;
    } else if (instantUsed) {
      return;
    }
    if (offset < bestOffset) {
      bestOffset = offset;
      best = {index, offset};
    }
  };
  if (_candidateCount > 0) {
    for (int k = 0; k < _candidateCount; ++k) consider(_candidates[static_cast<std::size_t>(k)]);
    return best;
  }
  for (int index : _controller->AnyStateTransitions()) {
    if (MayLeave(index)) consider(index);
  }
  for (int index : _controller->GetState(_state).transitions) {
    if (MayLeave(index)) consider(index);
  }
  return best;
}

void Animator::ConsumeTriggers(int transition) {
  for (const auto& c : _controller->GetTransition(transition).conditions) {
    if (c.mode == ConditionMode::Triggered) SetValue(c.parameter, 0);
  }
}

namespace {

// Whether a step of a held clip from t0 to t1, not just entered, passes an event.
bool HeldEventDue(const AnimatorController::State& state, double t0, double t1) {
  const double length = state.length;
  const double c0 = std::min(t0, length);
  const double c1 = std::min(t1, length);
  for (const auto& e : state.events) {
    const double at = e.time;
    if (at > c0 && at <= c1) return true;
  }
  return false;
}

}  // namespace

// Most steps fire nothing: they only move the play-head, and the controller is only held
// (against an event swapping it) from the first event on.
bool Animator::AdvanceClip(double clipSeconds) {
  const auto& state = _controller->GetState(_state).source;
  if (!_fresh) {
    const double t1 = _time + clipSeconds;
    const bool quiet = state.loop
                           ? state.events.empty() && clipSeconds < kQuietLoops * state.length
                           : !HeldEventDue(state, _time, t1);
    if (quiet) {
      _time = t1;
      return true;
    }
  }
  return AdvanceClipFiring(clipSeconds);
}

bool Animator::AdvanceClipFiring(double clipSeconds) {
  const auto& state = _controller->GetState(_state).source;
  std::shared_ptr<const AnimatorController> keep;
  const double t0 = _time;
  const double t1 = t0 + clipSeconds;
  const bool fresh = _fresh;
  _fresh = false;
  const std::uint32_t serial = _switches;
  auto fire = [&](const AnimatorController::Event& e, double at) {
    if (!keep) keep = _controller;
    _time = at;
    Engine::Guarded(*this, "AnimationEvent", [&] { e.call(*this); });
    return _switches == serial && _controller == keep && IsActiveAndEnabled();
  };
  auto due = [&](double at, double from, double to) {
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
    for (double k = first; k <= last; k += 1.0) {
      for (const auto& e : state.events) {
        const double at = k * length + e.time;
        if (due(at, t0, t1) && !fire(e, at)) return false;
      }
    }
  } else {
    const double c0 = std::min(t0, length);
    const double c1 = std::min(t1, length);
    for (const auto& e : state.events) {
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
  if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
  const double remaining = static_cast<double>(seconds) * std::max(0.0f, _speed);
  const double clipRemaining = remaining * _controller->GetState(_state).source.speed;
  const Choice choice = ChooseTransition(false);
  if (choice.transition < 0 || choice.offset > clipRemaining) {
    AdvanceClip(clipRemaining);  // most steps: no transition within it
    return;
  }
  AdvanceThrough(remaining, choice);
}

void Animator::AdvanceThrough(double remaining, Choice choice) {
  const AnimatorController* controller = _controller.get();
  std::shared_ptr<const AnimatorController> keep;
  bool instantUsed = false;
  for (int transitions = 0;; ++transitions) {
    const double stateSpeed = controller->GetState(_state).source.speed;
    if (transitions > 0) {
      const double clipRemaining = remaining * stateSpeed;
      choice = ChooseTransition(instantUsed);
      if (choice.transition < 0 || choice.offset > clipRemaining) {
        AdvanceClip(clipRemaining);
        return;
      }
    }
    if (transitions >= kMaxTransitionsPerStep) {
      LogStream::LogWarning("Animator on '" + Object().Name() + "': more than " +
                            std::to_string(kMaxTransitionsPerStep) +
                            " transitions in one step; the rest waits for the next frame.");
      return;
    }
    if (!keep) keep = _controller;
    if (!AdvanceClip(choice.offset)) return;
    if (stateSpeed > 0.0) remaining -= choice.offset / stateSpeed;
    const auto& t = controller->GetTransition(choice.transition);
    if (!t.exitTime) instantUsed = true;
    ConsumeTriggers(choice.transition);
    const std::uint32_t serial = _switches;
    SwitchTo(t.to, 0.0);
    if (_switches != serial + 1 || _controller != keep || !IsActiveAndEnabled()) return;
  }
}

void Animator::Animate(const Time& time) {
  Advance(_updateMode == UpdateMode::UnscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime());
  ShowFrame();
}

// The renderer found is kept while it lives: components are only ever added after it, so it
// stays the object's first until it is destroyed or freed (the stage tells of a free).
void Animator::ShowFrame() {
  if (!_controller || _state < 0) return;
  // A frame still shown belongs to this state, which therefore has frames.
  const bool held = _shown.valid && _shown.switches == _switches && _time >= _shown.from &&
                    _time < _shown.until;
  if (!held && _controller->GetState(_state).frames.empty()) return;
  const SpriteId sprite = held ? _shown.sprite : FindFrame();
  if (!_rendererKnown || (_renderer != nullptr && _renderer->IsDestroyed())) {
    _renderer = GetComponent<SpriteRenderer>();
    _rendererKnown = true;
  }
  if (_renderer != nullptr) _renderer->SetSprite(sprite);
}

}  // namespace hs
