/*
 * Runs single tweens and sequences on a timeline of delay plus duration. Advance or Complete moves
 * the elapsed time and calls Run, which begins the tween on first use, applies the position and
 * finishes it at the end. A property tween turns the position into a value for its setter; a
 * sequence walks a sorted list of start and end events and drives its steps itself, so steps
 * ignore Advance. Callbacks run in the middle of this, so the state is checked again after each
 * stage.
 */
#include "host/motion/tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"
#include "host/motion/punch_curve.hpp"
#include "host/motion/shake_path.hpp"

namespace hs {

namespace {

// A difference of Euler degrees folded into [-180, 180].
float ShortestTurn(float degrees) {
  // fmod keeps the sign and stays within 360 either way, so one correction is enough: 350 becomes
  // -10.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d < -180.0f) d += 360.0f;
  return d;
}

// NaN, infinite and negative times all become 0, so the timeline sums start from finite,
// non-negative values.
float Sanitised(float seconds) { return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f; }

}  // namespace

// Room for a typical sequence (a flash is three steps), so a pooled tween that becomes a
// sequence does not grow its lists in the middle of play.
Tween::Tween(TweenManager& manager, Random& random) : _manager(manager), _random(random) {
  _steps.reserve(kReservedSteps);
  _events.reserve(2 * kReservedSteps);
}

void Tween::Activate(HandleId id, Kind kind, std::int64_t bornFrame) {
  _handle = id;
  _kind = kind;
  _state = State::Waiting;
  _bornFrame = bornFrame;
}

// Resets the tween for reuse from the pool. Clearing the functions releases whatever they
// captured, while the cleared vectors keep their capacity.
void Tween::Recycle() {
  _handle = {};
  _kind = Kind::Property;
  _curve = Curve::Lerp;
  _state = State::Killed;
  _update = TweenUpdate::GameTime;
  _ease = kDefaultEase;
  _hasEase = false;
  _relative = false;
  _begun = false;
  _lost = false;
  _stepping = false;
  _completeRequested = false;
  _bornFrame = 0;
  _id = 0;
  _target = {};
  _duration = _delay = _elapsed = 0.0f;
  _getter = nullptr;
  _setter = nullptr;
  _onComplete = nullptr;
  _start = _end = _change = {};
  _punch = {};
  _shake = {};
  _shakePoints.clear();
  _parent = nullptr;
  _stepStart = 0.0f;
  _steps.clear();
  _events.clear();
  _nextEvent = 0;
  _lastStepStart = 0.0f;
}

void Tween::SetProperty(TweenTarget target, Getter getter, Setter setter, TweenValue end,
                        float duration, Curve curve) {
  _target = target;
  _getter = std::move(getter);
  _setter = std::move(setter);
  // Its meaning depends on the curve: a final value, the distance to go when relative, the punch
  // vector or the shake strength.
  _end = end;
  _duration = Sanitised(duration);
  _curve = curve;
}

void Tween::SetShake(ShakeShape shape) {
  _shake = shape;
  // Reserved now so that building the path when the tween begins need not allocate.
  _shakePoints.reserve(static_cast<std::size_t>(ShakePath::PointCount(shape.vibrato)));
}

void Tween::SetDelay(float seconds) {
  // AddStep folds the delay into the step's start time, so a change after that would have no
  // effect.
  if (_parent != nullptr || HasBegun()) {
    LogStream::LogWarning("Tween: SetDelay ignored; set it before the tween is added to a "
                          "sequence and before its first frame.");
    return;
  }
  _delay = Sanitised(seconds);
}

// ---- sequences: building ----------------------------------------------------------------------

bool Tween::AddStep(Tween& step, float at) {
  // Nothing is modified until all checks have passed, so a refused step stays usable on its own.
  const char* problem = nullptr;
  if (_kind != Kind::Sequence) problem = "steps can only be added to a sequence";
  else if (HasBegun() || !IsActive()) problem = "the sequence has already begun or ended";
  else if (&step == this) problem = "a sequence cannot contain itself";
  else if (step._kind == Kind::Sequence) problem = "sequences cannot be nested";
  else if (step._parent != nullptr) problem = "the step already belongs to a sequence";
  else if (step.HasBegun() || !step.IsActive()) problem = "the step has already begun or ended";
  else if (&step._manager != &_manager) problem = "the step belongs to another engine";
  else if (_steps.size() >= std::numeric_limits<std::uint16_t>::max())
    problem = "the sequence has too many steps";
  if (problem != nullptr) {
    LogStream::LogError(std::string("Tween sequence: step refused, ") + problem + ".");
    return false;
  }
  step._parent = this;
  step._stepStart = Sanitised(at) + step._delay;
  const auto index = static_cast<std::uint16_t>(_steps.size());
  _steps.push_back(&step);
  const float end = step._stepStart + step._duration;
  // A step with a length gets a start event (order 1) and an end event (order 0). A step of zero
  // length gets only the start event, and FireEvent completes it at once.
  if (step._duration > 0.0f) {
    _events.push_back({step._stepStart, 1, index});
    _events.push_back({end, 0, index});
  } else {
    _events.push_back({step._stepStart, 1, index});
  }
  _duration = std::max(_duration, end);
  // Keeps the requested time, without the step's own delay.
  _lastStepStart = Sanitised(at);
  return true;
}

void Tween::ExtendTo(float length) { _duration = std::max(_duration, Sanitised(length)); }

// ---- stepping ---------------------------------------------------------------------------------

float Tween::Advance(float seconds) {
  if (!IsActive() || _parent != nullptr) return Sanitised(seconds);
  const float end = _delay + _duration;
  float reached = _elapsed + Sanitised(seconds);
  float unused = 0.0f;
  // Stopping a hair short through float rounding counts as the end, which saves an extra frame for
  // the remainder.
  if (reached >= end - kEndTolerance) {
    unused = std::max(0.0f, reached - end);
    reached = end;
  }
  _elapsed = reached;
  if (_elapsed < _delay) return 0.0f;
  Run(_elapsed - _delay);
  return unused;
}

void Tween::Complete() {
  if (!IsActive()) return;
  if (_parent != nullptr) {
    LogStream::LogWarning("Tween: a step of a sequence cannot be completed on its own.");
    return;
  }
  // Called from one of this tween's own callbacks. Running again here would re-enter Run, so the
  // request is left for the Run or WalkTo already in progress.
  if (_stepping) {
    _completeRequested = true;
    return;
  }
  _elapsed = _delay + _duration;
  Run(_duration);
}

void Tween::Run(float position) {
  if (!_target.IsAlive()) {
    _state = State::Killed;  // the target is gone: end quietly
    return;
  }
  _stepping = true;
  if (!_begun) Begin();
  if (IsActive()) Apply(position);
  // A property tween whose setter or getter asked for completion gets its end value here; a
  // sequence has already noticed the request inside WalkTo.
  if (IsActive() && _completeRequested && position < _duration) {
    position = _duration;
    _elapsed = _delay + _duration;
    Apply(position);
  }
  if (IsActive() && position >= _duration) Finish();
  _stepping = false;
}

void Tween::Begin() {
  _begun = true;
  _state = State::Running;
  if (_kind == Kind::Sequence) {
    BeginSequence();
  } else if (_kind == Kind::Property && !BeginProperty()) {
    _state = State::Killed;  // the target is gone: end quietly
  }
}

// Other kinds have nothing to apply; for them only time passes until Finish.
void Tween::Apply(float position) {
  if (_kind == Kind::Sequence) {
    WalkTo(EasedPosition(position));
  } else if (_kind == Kind::Property) {
    if (!_target.IsAlive()) {
      _state = State::Killed;
      return;
    }
    ApplyProperty(position);
  }
}

void Tween::Finish() {
  // Set before the callback, so the callback already sees a completed tween.
  _state = State::Complete;
  Call(_onComplete, "OnComplete");
}

void Tween::Call(const std::function<void()>& call, const char* what) {
  if (!call) return;
  Engine::Guarded("Tween", what, [&] { call(); });
}

// ---- property values --------------------------------------------------------------------------

bool Tween::BeginProperty() {
  if (!_target.IsAlive()) return false;
  _begun = true;
  // Read when the tween begins, not when it is created, so a delayed tween or a later step starts
  // from the value current at that moment.
  _start = _getter ? _getter() : TweenValue{};
  // Punch and shake are left out because their _end is already an offset from the start.
  if (_relative && (_curve == Curve::Lerp || _curve == Curve::ShortestAngle)) _end = _start + _end;
  switch (_curve) {
    case Curve::Lerp:
      _change = _end - _start;
      break;
    case Curve::ShortestAngle:
      // From 350 to 10 degrees the change is +20, not -340. The value passes through 360 on the
      // way, and ValueAt then lands on 10 itself.
      _change = {ShortestTurn(_end.x - _start.x), ShortestTurn(_end.y - _start.y),
                 ShortestTurn(_end.z - _start.z), 0.0f};
      break;
    case Curve::Punch:
      _change = _end;  // the punch vector
      break;
    case Curve::Shake:
      ShakePath::Build(_random, {_end.x, _end.y, _end.z}, _shake.vibrato, _shake.randomness,
                       _shake.fadeOut, _shakePoints);
      break;
  }
  return true;
}

TweenValue Tween::ValueAt(float position) const {
  if (position >= _duration) {
    // Land exactly: on the end value, or back on the start for punches and shakes.
    return (_curve == Curve::Punch || _curve == Curve::Shake) ? _start : _end;
  }
  const float t = _duration > 0.0f ? position / _duration : 1.0f;
  // The ease bends time before the punch or shake shape is sampled, so it alters their rhythm, not
  // their strength.
  const float eased = Easing::Evaluate(_ease, t);
  switch (_curve) {
    case Curve::Lerp:
    case Curve::ShortestAngle:
      return _start + _change * eased;
    case Curve::Punch:
      return _start + _change * PunchCurve::Evaluate(eased, _punch.vibrato, _punch.elasticity);
    case Curve::Shake: {
      const Vector3 offset = ShakePath::Evaluate(_shakePoints, eased);
      return _start + TweenValue{offset.x, offset.y, offset.z, 0.0f};
    }
  }
  return _end;
}

void Tween::ApplyProperty(float position) {
  if (_setter) _setter(ValueAt(std::clamp(position, 0.0f, _duration)));
}

// ---- sequences: walking -----------------------------------------------------------------------

void Tween::BeginSequence() {
  // Sorted once, as no step can be added after the beginning. At equal times ends come before
  // starts, so a step that starts where another ends reads its final value. The step index settles
  // the remaining ties in the order added.
  std::sort(_events.begin(), _events.end(), [](const Event& a, const Event& b) {
    if (a.time != b.time) return a.time < b.time;
    if (a.order != b.order) return a.order < b.order;
    return a.step < b.step;
  });
  _nextEvent = 0;
}

float Tween::EasedPosition(float position) const {
  if (!_hasEase || _duration <= 0.0f) return position;
  if (position >= _duration) return _duration;
  const float eased = Easing::Evaluate(_ease, position / _duration) * _duration;
  // Back and elastic eases overshoot, but a sequence has nothing before 0 or past its duration.
  return std::clamp(eased, 0.0f, _duration);
}

void Tween::WalkTo(float position) {
  float applied = -1.0f;
  while (_nextEvent < _events.size()) {
    // Read again for each event, because a callback may have asked for completion, which extends
    // the walk to the end.
    const float goal = _completeRequested ? _duration : position;
    const Event event = _events[_nextEvent];
    if (event.time > goal) break;
    if (event.time > applied) {
      // Running steps reach this moment first, so a step that begins now reads their values.
      ApplyStepsAt(event.time);
      applied = event.time;
    }
    // Moved on before firing, so an event is not fired twice.
    ++_nextEvent;
    FireEvent(event);
    if (!IsActive()) return;
  }
  ApplyStepsAt(_completeRequested ? _duration : position);
}

void Tween::ApplyStepsAt(float position) {
  for (Tween* step : _steps) {
    // Completed steps are not excluded: if the ease takes the position back into a step's span,
    // that step is written again.
    if (!step->_begun || step->_lost || step->_kind != Kind::Property) continue;
    const float local = position - step->_stepStart;
    if (local < 0.0f || local > step->_duration) continue;
    if (!step->_target.IsAlive()) {
      // Only this step drops out, without its callback; the rest of the sequence goes on.
      step->_lost = true;
      continue;
    }
    step->ApplyProperty(local);
  }
}

void Tween::FireEvent(const Event& event) {
  Tween& step = *_steps[event.step];
  if (step._lost) return;
  if (event.order == 1) {
    if (step._kind == Kind::Property && !step.BeginProperty()) {
      step._lost = true;
      return;
    }
    step._begun = true;
    step._state = State::Running;
    if (step._duration > 0.0f) return;  // its end is a later event
  }
  if (step._kind == Kind::Property) {
    if (!step._target.IsAlive()) {
      step._lost = true;
      return;
    }
    // Writes the end value directly, since rounding in ApplyStepsAt can put the local time just
    // past the duration and skip the step.
    step.ApplyProperty(step._duration);
  }
  step._state = State::Complete;
  Call(step._onComplete, step._kind == Kind::Callback ? "Callback" : "OnComplete");
}

// A sequence counts as touching a target when one of its steps does.
bool Tween::Touches(const TweenTarget& target) const {
  const auto matches = [&](const TweenTarget& own) {
    if (own.IsNone()) return false;
    return target.IsObject() ? own.object == target.object : own.handle == target.handle;
  };
  if (matches(_target)) return true;
  return std::any_of(_steps.begin(), _steps.end(),
                     [&](const Tween* step) { return matches(step->_target); });
}

bool Tween::Carries(TweenId id) const {
  // Zero is the value of a tween without an id, so it must not match them all.
  if (id == 0) return false;
  if (_id == id) return true;
  return std::any_of(_steps.begin(), _steps.end(),
                     [&](const Tween* step) { return step->_id == id; });
}

}  // namespace hs
