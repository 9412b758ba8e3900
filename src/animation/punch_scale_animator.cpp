/*
 * Supplies the punch and restore steps that LoopingAnimator places in its sequences.
 */
#include "animation/punch_scale_animator.hpp"

#include "host/core/scene_object.hpp"
#include "host/motion/tweens.hpp"

namespace hs {

void PunchScaleAnimator::Awake() { _sourceScale = Object().LocalScale(); }

void PunchScaleAnimator::AppendCycle(TweenSequence& sequence) {
  sequence.Append(Tweens::PunchScale(Object(), _animationPunchScale, _duration,
                                     {.vibrato = _animationVibrato,
                                      .elasticity = _animationElasticity})
                      .SetEase(_ease));
}

// A punch killed in mid-swing leaves the scale off its rest, so this goes to the scale stored at
// Awake, not the current one.
void PunchScaleAnimator::AppendRestore(TweenSequence& sequence) {
  sequence.Append(Tweens::LocalScale(Object(), _sourceScale, 0.0f));
}

}  // namespace hs
