/*
 * Builds a tween sequence step by step through chained calls. Each method looks up the sequence
 * behind the handle, works out a start time from its duration or its join point, and passes the
 * step to AddAt. The join point is the sequence's LastStepStart, which Join reads. Every method
 * returns *this even when it did nothing, so a chain keeps going.
 */
#include "host/tween_sequence.hpp"

#include "host/log_stream.hpp"
#include "host/tween.hpp"
#include "host/tween_manager.hpp"

namespace hs {

namespace {

bool AddAt(Tween* sequence, const TweenHandle& step, float at, bool movesJoinPoint) {
  if (sequence == nullptr) return false;
  Tween* s = step.Get();
  if (s == nullptr) {
    LogStream::LogError("Tween sequence: step refused, it has already ended or was never made.");
    return false;
  }
  // Read before AddStep so that it can be put back afterwards; InsertCallback uses this to leave
  // the start time for a later Join as it was.
  const float joinPoint = sequence->LastStepStart();
  if (!sequence->AddStep(*s, at)) return false;
  if (!movesJoinPoint) sequence->SetLastStepStart(joinPoint);
  return true;
}

}  // namespace

// Null both when the handle has no tween and when its tween is of another kind; the building
// methods then do nothing and log nothing.
Tween* TweenSequence::Sequence() const {
  Tween* t = Get();
  if (t != nullptr && t->GetKind() != Tween::Kind::Sequence) return nullptr;
  return t;
}

TweenSequence& TweenSequence::Append(const TweenHandle& step) {
  if (Tween* s = Sequence()) AddAt(s, step, s->Duration(), true);
  return *this;
}

TweenSequence& TweenSequence::Join(const TweenHandle& step) {
  if (Tween* s = Sequence()) AddAt(s, step, s->LastStepStart(), true);
  return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const TweenHandle& step) {
  if (Tween* s = Sequence()) AddAt(s, step, atSeconds, true);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  Tween* s = Sequence();
  if (s == nullptr) return *this;
  // An interval has no step to pass through AddAt, so this method makes its own check.
  if (s->HasBegun()) {
    LogStream::LogError("Tween sequence: interval refused, the sequence has already begun.");
    return *this;
  }
  const float at = s->Duration();
  s->ExtendTo(at + seconds);
  // A Join after the interval starts together with it: with a duration of 2, an interval of 0.5
  // asks for an end at 2.5 and sets the join point to 2.
  s->SetLastStepStart(at);
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> call) {
  if (Tween* s = Sequence()) {
    TweenHandle step = s->Manager().MakeCallbackStep(std::move(call));
    // The local handle is not given to the caller, so a step the sequence refused is ended here.
    if (!AddAt(s, step, s->Duration(), true)) step.Get()->Kill();
  }
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, std::function<void()> call) {
  if (Tween* s = Sequence()) {
    TweenHandle step = s->Manager().MakeCallbackStep(std::move(call));
    if (!AddAt(s, step, atSeconds, false)) step.Get()->Kill();
  }
  return *this;
}

}  // namespace hs
