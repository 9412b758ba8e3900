#pragma once
// The scale punch of a scene object; see punch_scale_animator.hpp. Starts only by itself.

#include "animation/punch_scale_animator.hpp"

namespace hs {

class TransformPunchScaleAnimator : public PunchScaleAnimator {
 public:
  TransformPunchScaleAnimator() : _transform(&Object()) {}

 private:
  SceneObject* _transform;
};

}  // namespace hs
