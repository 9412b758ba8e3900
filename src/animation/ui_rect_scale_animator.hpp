#pragma once
// The scale pulse of a UI element (a badge, a claim button); see scale_pulse_animator.hpp.

#include "animation/scale_pulse_animator.hpp"
#include "host/core/rect_transform.hpp"

namespace hs {

class UIRectScaleAnimator : public ScalePulseAnimator {
 public:
  UIRectScaleAnimator() : _rectTransform(&RectTransform::Attach(Object())) {}

 private:
  RectTransform* _rectTransform;
};

}  // namespace hs
