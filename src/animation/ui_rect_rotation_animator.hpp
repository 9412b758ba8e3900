#pragma once
// A rocking of its own UI element: its world rotation turns the shortest way to
// AnimationRotation (Euler degrees, default (0, 0, 35)) and back to rest, the world Euler angles
// at Awake (see there_and_back_animator.hpp).

#include "animation/there_and_back_animator.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/motion/tweens.hpp"

namespace hs {

class UIRectRotationAnimator : public ThereAndBackAnimator<Vector3> {
 public:
  UIRectRotationAnimator()
      : ThereAndBackAnimator({0.0f, 0.0f, 35.0f}, {}), _rectTransform(&RectTransform::Attach(Object())) {}
  Vector3 AnimationRotation() const { return _animationValue; }
  void SetAnimationRotation(Vector3 degrees) { _animationValue = degrees; }
  Vector3 SourceRotation() const { return _sourceValue; }

 protected:
  Vector3 Read() const override { return Object().EulerAngles(); }
  TweenHandle TweenTo(const Vector3& e, float d) override { return Tweens::Rotate(Object(), e, d); }

 private:
  RectTransform* _rectTransform;
};

}  // namespace hs
