#pragma once
// A scale pulse of the own object: x and y grow to AnimationScale and shrink back, z keeps its
// resting value (defaults: OutSine, 0.4 s each way, then 1 s rest). The resting scale is the
// local scale at Awake. Shared by the UI element's and the scene object's pulse.

#include "animation/timed_animator.hpp"
#include "util/vector.hpp"

namespace hs {

class ScalePulseAnimator : public TimedAnimator {
 public:
  Vector2 AnimationScale() const { return _animationScale; }
  void SetAnimationScale(Vector2 scale) { _animationScale = scale; }
  Vector3 SourceScale() const { return _sourceScale; }

  void Awake() override;

 protected:
  ScalePulseAnimator() : TimedAnimator(Ease::OutSine, 0.4f, 1.0f) {}
  void AppendCycle(TweenSequence& sequence) override;
  void AppendRestore(TweenSequence& sequence) override;

 private:
  Vector2 _animationScale{1.04f, 1.04f};
  Vector3 _sourceScale{1.0f, 1.0f, 1.0f};
};

}  // namespace hs
