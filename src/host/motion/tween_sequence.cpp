/*
 * Places tweens, gaps and callbacks on the timeline of a sequence tween; the handle keeps no
 * timeline data of its own. A builder resolves the handle with Sequence(), takes a start time from
 * the timeline's end, the join point or the caller, and leaves the adding and any refusal to
 * AddAt. Each builder returns the handle itself, so a chain goes on after a refused step.
 */
#include "host/motion/tween_sequence.hpp"

#include "host/services/log_stream.hpp"
#include "host/motion/tween.hpp"
#include "host/motion/tween_manager.hpp"

namespace hs {

namespace {

// A refused step that was made for the sequence and is still unused is killed, so it does not
// play on its own (for example when the sequence's owner is already gone).
void DropUnused(Tween& step) {
  // A step that is nested or has begun is already in use elsewhere, so a refusal here must leave
  // it running.
  if (!step.IsNested() && !step.HasBegun()) step.Kill();
}

bool AddAt(Tween* sequence, const TweenHandle& step, float at, bool movesJoinPoint) {
  Tween* s = step.Get();
  if (sequence == nullptr) {
    if (s != nullptr) DropUnused(*s);
    return false;
  }
  if (s == nullptr) {
    LogStream::LogError("Tween sequence: step refused, it has already ended or was never made.");
    return false;
  }
  // Read before AddStep, which may move the join point.
  const float joinPoint = sequence->LastStepStart();
  if (!sequence->AddStep(*s, at)) {
    DropUnused(*s);
    return false;
  }
  // With a step appended at 0 and a callback inserted at 0.3, the next Join still starts at 0.
  if (!movesJoinPoint) sequence->SetLastStepStart(joinPoint);
  return true;
}

}  // namespace

Tween* TweenSequence::Sequence() const {
  Tween* t = Get();
  // The constructor accepts a pointer to any tween, so the kind is checked before timeline calls
  // are made on it.
  if (t != nullptr && t->GetKind() != Tween::Kind::Sequence) return nullptr;
  return t;
}

TweenSequence& TweenSequence::Append(const TweenHandle& step) {
  Tween* s = Sequence();
  // The 0.0f is only a filler: AddAt returns on a null sequence before it looks at the time.
  AddAt(s, step, s != nullptr ? s->Duration() : 0.0f, true);
  return *this;
}

TweenSequence& TweenSequence::Join(const TweenHandle& step) {
  Tween* s = Sequence();
  AddAt(s, step, s != nullptr ? s->LastStepStart() : 0.0f, true);
  return *this;
}

TweenSequence& TweenSequence::Insert(float atSeconds, const TweenHandle& step) {
  AddAt(Sequence(), step, atSeconds, true);
  return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
  Tween* s = Sequence();
  if (s == nullptr) return *this;
  if (s->HasBegun()) {
    LogStream::LogError("Tween sequence: interval refused, the sequence has already begun.");
    return *this;
  }
  // Taken before ExtendTo moves the end: with a duration of 0.5 and a gap of 0.2 the end becomes
  // 0.7, and a following Join starts at 0.5, together with the gap.
  const float at = s->Duration();
  s->ExtendTo(at + seconds);
  s->SetLastStepStart(at);
  return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> call) {
  // Without a sequence no callback step is made, so there is nothing to drop.
  if (Tween* s = Sequence()) {
    AddAt(s, s->Manager().MakeCallbackStep(std::move(call)), s->Duration(), true);
  }
  return *this;
}

TweenSequence& TweenSequence::InsertCallback(float atSeconds, std::function<void()> call) {
  if (Tween* s = Sequence()) {
    AddAt(s, s->Manager().MakeCallbackStep(std::move(call)), atSeconds, false);
  }
  return *this;
}

}  // namespace hs
