/*
 * Chains two pulses into one sequence, both returning to the scale stored at Awake.
 */
#include "animation/ui_rect_double_scale_animator.hpp"

#include "host/core/scene_object.hpp"
#include "host/motion/tweens.hpp"

namespace hs {

UIRectDoubleScaleAnimator::UIRectDoubleScaleAnimator()
    : TimedAnimator(Ease::OutSine, 0.4f, 0.8f), _rectTransform(&RectTransform::Attach(Object())) {}

void UIRectDoubleScaleAnimator::Awake() { _sourceScale = _rectTransform->LocalScale(); }

float UIRectDoubleScaleAnimator::CycleLength() const {
  // The defaults give 0.4 + 0.4 + 0.05 + 0.8 = 1.65 s, of which the tweens fill 0.8 s.
  return 2.0f * _firstScaleDuration + 2.0f * _secondScaleDuration + 0.05f + _nextAnimationDelay;
}

void UIRectDoubleScaleAnimator::AppendCycle(TweenSequence& sequence) {
  SceneObject& o = Object();
  // SetEase is called on the sequence that Append returns; moved inside an Append, it would ease
  // that one step alone.
  sequence.Append(Tweens::LocalScale(o, _animationFirstScale, _firstScaleDuration))
      .Append(Tweens::LocalScale(o, _sourceScale, _firstScaleDuration))
      .Append(Tweens::LocalScale(o, _animationSecondScale, _secondScaleDuration))
      .Append(Tweens::LocalScale(o, _sourceScale, _secondScaleDuration))
      .SetEase(_ease);
}

void UIRectDoubleScaleAnimator::AppendRestore(TweenSequence& sequence) {
  sequence.Append(Tweens::LocalScale(Object(), _sourceScale, 0.0f));
}

}  // namespace hs
