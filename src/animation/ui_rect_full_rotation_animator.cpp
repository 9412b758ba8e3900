/*
 * Turns the element by a target that OnStartDelayOver must set before the first AppendCycle.
 */
#include "animation/ui_rect_full_rotation_animator.hpp"

#include "host/core/scene_object.hpp"
#include "host/motion/tweens.hpp"

namespace hs {

UIRectFullRotationAnimator::UIRectFullRotationAnimator()
    : TimedAnimator(Ease::Linear, 4.0f, 0.0f), _rectTransform(&RectTransform::Attach(Object())) {}

void UIRectFullRotationAnimator::Awake() { _sourceRotation = Object().EulerAngles(); }

// A new axis or direction set during a run takes effect at the next one. Backwards on Y gives (0,
// 360, 0).
void UIRectFullRotationAnimator::OnStartDelayOver() {
  const float turn = _rotateDirectionType == RotateDirectionType::Forwards ? -360.0f : 360.0f;
  _target = {_rotateAxisType == RotateAxisType::X ? turn : 0.0f,
             _rotateAxisType == RotateAxisType::Y ? turn : 0.0f,
             _rotateAxisType == RotateAxisType::Z ? turn : 0.0f};
}

void UIRectFullRotationAnimator::AppendCycle(TweenSequence& sequence) {
  // Beyond360 keeps the full turn: by the shortest way, going from 0 to -360 would not move at
  // all.
  sequence.Append(
      Tweens::Rotate(Object(), _target, _duration, RotateMode::Beyond360).SetEase(_ease));
}

void UIRectFullRotationAnimator::AppendRestore(TweenSequence& sequence) {
  sequence.Append(Tweens::Rotate(Object(), _sourceRotation, 0.0f));
}

}  // namespace hs
