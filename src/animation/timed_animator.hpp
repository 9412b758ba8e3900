#pragma once
// A property animator with a fixed cycle (every member but the two waypoint paths): the ease of
// the cycle's tweens, a start delay waited once per run, the length of one tween of the cycle
// and the pause after a cycle. Unless a member says otherwise a cycle is "there and back": two
// tweens of Duration each, then NextAnimationDelay, so CycleLength is 2 x Duration + that.

#include "animation/looping_animator.hpp"
#include "host/motion/easing.hpp"

namespace hs {

class TimedAnimator : public LoopingAnimator {
 public:
  Ease GetEase() const { return _ease; }
  void SetEase(Ease ease) { _ease = ease; }
  float GetStartDelay() const { return _startDelay; }
  void SetStartDelay(float seconds) { _startDelay = seconds; }
  float Duration() const { return _duration; }
  void SetDuration(float seconds) { _duration = seconds; }
  float NextAnimationDelay() const { return _nextAnimationDelay; }
  void SetNextAnimationDelay(float seconds) { _nextAnimationDelay = seconds; }

 protected:
  TimedAnimator(Ease ease, float duration, float nextAnimationDelay)
      : _ease(ease), _duration(duration), _nextAnimationDelay(nextAnimationDelay) {}

  float StartDelay() const override { return _startDelay > 0.0f ? _startDelay : 0.0f; }
  float CycleLength() const override { return 2.0f * _duration + _nextAnimationDelay; }

  Ease _ease;
  float _startDelay = 0.0f;
  float _duration;
  float _nextAnimationDelay;
};

}  // namespace hs
