#pragma once
// The scale punch of a UI element (a cross-promotion icon); see punch_scale_animator.hpp.

#include "animation/punch_scale_animator.hpp"
#include "host/core/rect_transform.hpp"

namespace hs {

class UIRectPunchScaleAnimator : public PunchScaleAnimator {
 public:
  UIRectPunchScaleAnimator() : _rectTransform(&RectTransform::Attach(Object())) {}

 private:
  RectTransform* _rectTransform;
};

}  // namespace hs
