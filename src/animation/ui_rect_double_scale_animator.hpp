#pragma once
// A double pulse of its own UI element: to the first scale and back over FirstScaleDuration
// each, then to the second and back over SecondScaleDuration each (defaults 104 % and 108 %,
// 0.2 s each, then 0.8 s rest). The ease shapes the whole cycle as one curve; the four steps
// keep the tween library's default ease. Its timer always waits on real time (2 x first + 2 x
// second + 0.05 + the rest): paused with AnimateOnPause off, the frozen cycle is built again
// every cycle length without moving.

#include "animation/timed_animator.hpp"
#include "host/core/rect_transform.hpp"
#include "util/vector.hpp"

namespace hs {

class UIRectDoubleScaleAnimator : public TimedAnimator {
 public:
  UIRectDoubleScaleAnimator();

  Vector3 AnimationFirstScale() const { return _animationFirstScale; }
  void SetAnimationFirstScale(Vector3 scale) { _animationFirstScale = scale; }
  Vector3 AnimationSecondScale() const { return _animationSecondScale; }
  void SetAnimationSecondScale(Vector3 scale) { _animationSecondScale = scale; }
  float FirstScaleDuration() const { return _firstScaleDuration; }
  void SetFirstScaleDuration(float seconds) { _firstScaleDuration = seconds; }
  float SecondScaleDuration() const { return _secondScaleDuration; }
  void SetSecondScaleDuration(float seconds) { _secondScaleDuration = seconds; }
  Vector3 SourceScale() const { return _sourceScale; }

  void Awake() override;

 protected:
  void AppendCycle(TweenSequence& sequence) override;
  float CycleLength() const override;
  bool CycleWaitsRealtime() const override { return true; }
  void AppendRestore(TweenSequence& sequence) override;

 private:
  RectTransform* _rectTransform;
  Vector3 _animationFirstScale{1.04f, 1.04f, 1.04f};
  Vector3 _animationSecondScale{1.08f, 1.08f, 1.08f};
  float _firstScaleDuration = 0.2f;
  float _secondScaleDuration = 0.2f;
  Vector3 _sourceScale{1.0f, 1.0f, 1.0f};
};

}  // namespace hs
