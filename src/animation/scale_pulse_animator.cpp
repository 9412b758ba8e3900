/*
 * Builds the pulse and its restore around the scale stored at Awake.
 */
#include "animation/scale_pulse_animator.hpp"

#include "host/core/scene_object.hpp"
#include "host/motion/tweens.hpp"

namespace hs {

void ScalePulseAnimator::Awake() { _sourceScale = Object().LocalScale(); }

void ScalePulseAnimator::AppendCycle(TweenSequence& sequence) {
  // x and y are absolute, not factors: a resting scale of (2, 2, 2) goes to (1.04, 1.04, 2) by
  // default.
  const Vector3 to{_animationScale.x, _animationScale.y, _sourceScale.z};
  sequence.Append(Tweens::LocalScale(Object(), to, _duration).SetEase(_ease))
      .Append(Tweens::LocalScale(Object(), _sourceScale, _duration).SetEase(_ease));
}

void ScalePulseAnimator::AppendRestore(TweenSequence& sequence) {
  sequence.Append(Tweens::LocalScale(Object(), _sourceScale, 0.0f));
}

}  // namespace hs
