#pragma once
// The scale pulse of a scene object; see scale_pulse_animator.hpp. Starts only by itself.

#include "animation/scale_pulse_animator.hpp"

namespace hs {

class TransformScaleAnimator : public ScalePulseAnimator {
 public:
  TransformScaleAnimator() : transform(&Object()) {}

 private:
  SceneObject* transform;  // the own object, under the name the scene gives it
};

}  // namespace hs
