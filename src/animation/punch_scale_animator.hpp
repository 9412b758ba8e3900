#pragma once
// A punch of the own object's scale: pushed by AnimationPunchScale, it springs back to where
// it started over Duration with AnimationVibrato swings, AnimationElasticity (0..1) saying how
// far each swings past the start (defaults: OutSine, 0.4 s, then 1 s rest; a cycle waits
// 0.05 s more than its tween, so one repeats every 1.45 s). Shared by the UI element's and the
// scene object's punch.

#include "animation/timed_animator.hpp"
#include "util/vector.hpp"

namespace hs {

class PunchScaleAnimator : public TimedAnimator {
 public:
  Vector3 AnimationPunchScale() const { return _animationPunchScale; }
  void SetAnimationPunchScale(Vector3 punch) { _animationPunchScale = punch; }
  int AnimationVibrato() const { return _animationVibrato; }
  void SetAnimationVibrato(int vibrato) { _animationVibrato = vibrato; }
  float AnimationElasticity() const { return _animationElasticity; }
  void SetAnimationElasticity(float elasticity) { _animationElasticity = elasticity; }
  Vector3 SourceScale() const { return _sourceScale; }

  void Awake() override;

 protected:
  PunchScaleAnimator() : TimedAnimator(Ease::OutSine, 0.4f, 1.0f) {}
  void AppendCycle(TweenSequence& sequence) override;
  float CycleLength() const override { return _duration + 0.05f + _nextAnimationDelay; }
  void AppendRestore(TweenSequence& sequence) override;

 private:
  Vector3 _animationPunchScale{0.05f, 0.05f, 0.05f};
  int _animationVibrato = 8;
  float _animationElasticity = 1.0f;
  Vector3 _sourceScale{1.0f, 1.0f, 1.0f};
};

}  // namespace hs
