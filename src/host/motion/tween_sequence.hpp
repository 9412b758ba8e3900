#pragma once
// A handle to a sequence: a timeline of tweens and callbacks that plays as one tween.
//
//   TweenSequence s = Tweens::Sequence(*this);      // tied to this component
//   s.Append(UITweens::Alpha(lower, 1, 0.5f))        // 0.0 .. 0.5
//    .Join(UITweens::Alpha(upper, 1, 0.5f))          // 0.0 .. 0.5, with the previous step
//    .AppendInterval(0.2f)                           // 0.5 .. 0.7
//    .AppendCallback([this] { Swap(); })             // at 0.7
//    .Append(UITweens::Alpha(lower, 0, 0.5f));       // 0.7 .. 1.2
//
// Building: steps are added before the sequence's first frame, right after making it; each step
// is a tween made just before and not used elsewhere (it leaves the manager's list and plays on
// the sequence's clock: the sequence's update mode rules, a step's own one is ignored; a step's
// delay shifts it on the timeline). Refused additions are logged and change nothing.
//   Append     at the current end of the timeline
//   Join       at the start of the previous step, so both run together
//   Insert     at a time in seconds from the sequence's start
//   AppendInterval / AppendCallback / InsertCallback as their names say
// The stepping rules (events in time order, once each; zero-length steps at once) are in
// tween.hpp.
//
// Ease: with none set the timeline plays at constant speed and every step uses its own ease (the
// default ease unless set). SetEase on the sequence remaps the whole timeline with one curve on
// top of the steps' own eases; overshooting curves are clamped at the ends of the timeline.

#include <functional>

#include "host/motion/tween_handle.hpp"

namespace hs {

class TweenSequence : public TweenHandle {
 public:
  TweenSequence() = default;
  explicit TweenSequence(const Tween* sequence) : TweenHandle(sequence) {}

  TweenSequence& Append(const TweenHandle& step);
  TweenSequence& Join(const TweenHandle& step);
  TweenSequence& Insert(float atSeconds, const TweenHandle& step);
  TweenSequence& AppendInterval(float seconds);
  TweenSequence& AppendCallback(std::function<void()> call);
  TweenSequence& InsertCallback(float atSeconds, std::function<void()> call);

  // The handle options, returning the sequence for chaining.
  TweenSequence& SetEase(Ease ease) { TweenHandle::SetEase(ease); return *this; }
  TweenSequence& SetDelay(float seconds) { TweenHandle::SetDelay(seconds); return *this; }
  TweenSequence& SetUpdate(TweenUpdate update) { TweenHandle::SetUpdate(update); return *this; }
  TweenSequence& SetUpdate(bool realTime) { TweenHandle::SetUpdate(realTime); return *this; }
  TweenSequence& OnComplete(std::function<void()> call) {
    TweenHandle::OnComplete(std::move(call));
    return *this;
  }
  TweenSequence& SetId(TweenId id) { TweenHandle::SetId(id); return *this; }
  TweenSequence& SetTarget(TweenTarget target) { TweenHandle::SetTarget(target); return *this; }

 private:
  Tween* Sequence() const;
};

}  // namespace hs
