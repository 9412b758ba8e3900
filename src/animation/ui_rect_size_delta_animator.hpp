#pragma once
// A size change of its own UI element: its size delta to AnimationSizeDelta and back to the
// one at Awake (see there_and_back_animator.hpp).

#include "animation/there_and_back_animator.hpp"
#include "host/core/rect_transform.hpp"
#include "host/ui/ui_tweens.hpp"

namespace hs {

class UIRectSizeDeltaAnimator : public ThereAndBackAnimator<Vector2> {
 public:
  UIRectSizeDeltaAnimator() : ThereAndBackAnimator({}, {}), _rectTransform(&RectTransform::Attach(Object())) {}
  Vector2 AnimationSizeDelta() const { return _animationValue; }
  void SetAnimationSizeDelta(Vector2 size) { _animationValue = size; }
  Vector2 SourceSizeDelta() const { return _sourceValue; }

 protected:
  Vector2 Read() const override { return _rectTransform->SizeDelta(); }
  TweenHandle TweenTo(const Vector2& s, float d) override {
    return UITweens::SizeDelta(*_rectTransform, s, d);
  }

 private:
  RectTransform* _rectTransform;
};

}  // namespace hs
