/*
 * Runs the timer routine and the tween sequence side by side for the derived animators, which fill
 * each sequence through AppendCycle and AppendRestore. Every sequence comes from FreshSequence, so
 * one replaces another and two never compete for the property.
 */
#include "animation/looping_animator.hpp"

#include "host/core/time.hpp"
#include "host/motion/tween.hpp"
#include "host/motion/tweens.hpp"

namespace hs {

void LoopingAnimator::Start() {
  if (_animateOnStart) StartAnimation();
}

void LoopingAnimator::OnDisable() {
  // The check keeps an idle member from playing its restore, since _timerStarted stays true after
  // the first run.
  if (_animating) StopAnimation();
}

void LoopingAnimator::StartAnimation() {
  if (_animating || !CanAnimate()) return;
  _animating = true;
  _timerStarted = true;
  _timer = StartRoutine(Run());
}

void LoopingAnimator::StopAnimation() {
  if (!_timerStarted) return;
  StopRoutine(_timer);
  EndRun();
}

TweenSequence& LoopingAnimator::FreshSequence(bool nextCycle) {
  bool due = false;
  if (nextCycle && _animationSequence.IsActive()) {
    const float step = _animateOnPause ? GetTime().UnscaledDeltaTime() : GetTime().DeltaTime();
    // With 0.01 s left and a 0.016 s frame step, the old sequence is completed, so its end values
    // and callbacks are not lost.
    const float left = _animationSequence.Delay() + _animationSequence.Duration() -
                       _animationSequence.Elapsed();
    due = left <= step + Tween::kEndTolerance;
  }
  _animationSequence.Kill(due);
  _animationSequence = Tweens::Sequence(*this);
  _animationSequence.SetUpdate(_animateOnPause);
  return _animationSequence;
}

void LoopingAnimator::EndRun() {
  _animating = false;
  AppendRestore(FreshSequence(false));
}

Routine LoopingAnimator::Run() {
  // A delay of 0 still passes through a wait; only a negative one skips it.
  if (const float delay = StartDelay(); delay >= 0.0f) {
    if (_animateOnPause) {
      co_await WaitSecondsRealtime{delay};
    } else {
      co_await WaitSeconds{delay};
    }
  }
  OnStartDelayOver();
  for (;;) {
    AppendCycle(FreshSequence(true));
    if (CycleWaitsRealtime()) {
      co_await WaitSecondsRealtime{CycleLength()};
    } else {
      co_await WaitSeconds{CycleLength()};
    }
    if (!_repeat) break;
  }
  // A one-shot run ends itself; the routine only returns afterwards, so it is not stopped from
  // inside.
  EndRun();
}

}  // namespace hs
