#pragma once
// One tween: a node on a timeline that TweenManager owns, pools and steps. Game code never holds
// a Tween; it holds a TweenHandle (tween_handle.hpp) or a TweenSequence (tween_sequence.hpp).
//
// Kinds:
//   Property  moves a value from its start (read through the getter when the tween begins, that
//             is after its delay) to an end, writing it through the setter. Curves: Lerp,
//             ShortestAngle (Euler degrees, each axis the short way), Punch (start + punch vector
//             x PunchCurve, back to the start) and Shake (start + ShakePath, back to the start).
//   Callback  a zero-length step of a sequence that calls a function.
//   Sequence  a timeline of Property and Callback steps (no nested sequences).
//
// Timeline of a root tween: [0, delay) waits; at delay it begins (captures its start values);
// [delay, delay + duration] plays; reaching the end applies the exact end value (for punches and
// shakes: the exact start) and fires OnComplete once. Advance() hands back the time the tween
// did not use, so a caller can pass it on.
//
// Sequences. Each step occupies [at + delay, at + delay + duration] on the sequence's timeline
// (`at` where it was added, `delay` its own). While the position lies inside the span of a step
// that has begun, the step writes its property; outside, it leaves the property alone. A
// sequence walks its step events in time order, each exactly once: at equal times, steps that
// end come before steps that begin (so a step begins from its predecessor's end value); steps
// that begin (zero-length ones included) keep the order they were added in. One long frame thus
// walks through many short steps and fires every callback once and in order. With a
// sequence-wide ease the position on the timeline is eased (clamped to [0, length]); eases that
// go back (bounce, elastic, back) move the steps back and forth, but events still fire once.
//
// Targets. A tween whose target went stale ends quietly: a root tween is killed without writing
// or calling back; a step of a sequence is skipped (its OnComplete too) while the sequence goes
// on. The target is checked before every read and write.
//
// Re-entrancy: callbacks may kill or complete any tween, this one included, and create new ones.
// A Tween is never freed while the manager steps; it is recycled only in TweenManager's
// compaction.

#include <cstdint>
#include <functional>
#include <vector>

#include "host/motion/easing.hpp"
#include "host/core/handle_registry.hpp"
#include "host/motion/tween_target.hpp"
#include "host/motion/tween_types.hpp"
#include "host/motion/tween_value.hpp"

namespace hs {

class Random;
class TweenManager;

class Tween {
 public:
  // A root tween this close to its end (seconds) counts as ended, so float sums of frame times
  // never leave it one frame short of a timer that waited the same length.
  static constexpr float kEndTolerance = 1e-5f;

  enum class Kind : std::uint8_t { Property, Callback, Sequence };
  enum class Curve : std::uint8_t { Lerp, ShortestAngle, Punch, Shake };
  enum class State : std::uint8_t { Waiting, Running, Complete, Killed };

  using Getter = std::function<TweenValue()>;
  using Setter = std::function<void(const TweenValue&)>;

  struct PunchShape {
    int vibrato = 10;        // swings over the duration
    float elasticity = 1.0f;  // 0..1
  };
  struct ShakeShape {
    int vibrato = 10;          // random points over the duration
    float randomness = 90.0f;  // degrees, 0..180
    bool fadeOut = true;
  };

  Tween(TweenManager& manager, Random& random);
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // ---- set-up (by TweenManager) ----
  // `bornFrame`: Time::FrameCount() when it was made.
  void Activate(HandleId id, Kind kind, std::int64_t bornFrame);
  // Drops every callback and value, keeps vector capacity; the tween can be activated again.
  void Recycle();
  void SetProperty(TweenTarget target, Getter getter, Setter setter, TweenValue end,
                   float duration, Curve curve);
  void SetPunch(PunchShape shape) { _punch = shape; }
  void SetShake(ShakeShape shape);

  // ---- options ----
  void SetEase(Ease ease) { _ease = ease; _hasEase = true; }
  void SetDelay(float seconds);
  void SetUpdate(TweenUpdate update) { _update = update; }
  void SetOnComplete(std::function<void()> call) { _onComplete = std::move(call); }
  void SetId(TweenId id) { _id = id; }
  void SetTarget(TweenTarget target) { _target = target; }
  // The end value is an offset from the start (read when the tween begins).
  void SetRelative(bool relative) { _relative = relative; }

  // ---- sequences ----
  // Adds `step` at `at` seconds on this sequence's timeline. Refused (false, logged) unless this
  // is a sequence that has not begun and `step` is an unused property tween or callback.
  bool AddStep(Tween& step, float at);
  void ExtendTo(float length);  // an interval: the sequence lasts at least `length`
  float LastStepStart() const { return _lastStepStart; }
  void SetLastStepStart(float at) { _lastStepStart = at; }

  // ---- stepping (roots) ----
  // Advances by `seconds` (negative counts as 0); returns the seconds not used by this tween.
  float Advance(float seconds);
  // Jumps to the end: begins if needed, applies the end, fires the remaining callbacks of a
  // sequence in order and OnComplete. Inside one of this tween's own callbacks it finishes the
  // walk in progress instead.
  void Complete();
  // Stops where it stands, without callbacks.
  void Kill() { if (IsActive()) _state = State::Killed; }

  // ---- state ----
  bool IsActive() const { return _state == State::Waiting || _state == State::Running; }
  State GetState() const { return _state; }
  Kind GetKind() const { return _kind; }
  bool IsNested() const { return _parent != nullptr; }
  Tween* Parent() const { return _parent; }
  bool HasBegun() const { return _state != State::Waiting || _begun; }
  std::int64_t BornFrame() const { return _bornFrame; }
  TweenUpdate Update() const { return _update; }
  TweenId Id() const { return _id; }
  HandleId Handle() const { return _handle; }
  const TweenTarget& Target() const { return _target; }
  float Duration() const { return _duration; }
  float Delay() const { return _delay; }
  float Elapsed() const { return _elapsed; }  // seconds since creation on its clock, delay included
  TweenManager& Manager() const { return _manager; }
  // This tween or one of its steps acts on `target` (an object target also matches components
  // of that object), or carries `id`.
  bool Touches(const TweenTarget& target) const;
  bool Carries(TweenId id) const;
  int StepCount() const { return static_cast<int>(_steps.size()); }
  Tween* StepAt(int index) const { return _steps[static_cast<std::size_t>(index)]; }

 private:
  struct Event {
    float time = 0.0f;
    std::uint8_t order = 0;  // 0: a step ends; 1: a step begins (or a zero-length step)
    std::uint16_t step = 0;
  };

  void Run(float position);
  void Begin();
  void Apply(float position);
  void Finish();
  void Call(const std::function<void()>& call, const char* what);

  // Property steps and roots.
  bool BeginProperty();
  void ApplyProperty(float position);
  TweenValue ValueAt(float position) const;

  // Sequences.
  void BeginSequence();
  void WalkTo(float position);
  void ApplyStepsAt(float position);
  void FireEvent(const Event& event);
  float EasedPosition(float position) const;

  TweenManager& _manager;
  Random& _random;
  HandleId _handle;
  Kind _kind = Kind::Property;
  Curve _curve = Curve::Lerp;
  State _state = State::Waiting;
  TweenUpdate _update = TweenUpdate::GameTime;
  Ease _ease = kDefaultEase;
  bool _hasEase = false;
  bool _relative = false;
  bool _begun = false;
  bool _lost = false;  // a step whose target went stale
  bool _stepping = false;
  bool _completeRequested = false;
  TweenId _id = 0;
  TweenTarget _target;
  float _duration = 0.0f;
  float _delay = 0.0f;
  float _elapsed = 0.0f;
  std::int64_t _bornFrame = 0;

  Getter _getter;
  Setter _setter;
  std::function<void()> _onComplete;  // for a Callback step: the call itself
  TweenValue _start;
  TweenValue _end;
  TweenValue _change;
  PunchShape _punch;
  ShakeShape _shake;
  std::vector<Vector3> _shakePoints;

  // As a step of a sequence.
  Tween* _parent = nullptr;
  float _stepStart = 0.0f;  // on the parent's timeline, own delay included

  // As a sequence.
  static constexpr std::size_t kReservedSteps = 4;
  std::vector<Tween*> _steps;
  std::vector<Event> _events;
  std::size_t _nextEvent = 0;
  float _lastStepStart = 0.0f;
};

}  // namespace hs
