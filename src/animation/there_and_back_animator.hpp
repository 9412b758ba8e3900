#pragma once
// A property animator whose cycle goes there and back: the property tweens to the animation
// value over Duration and back to its resting value (read at Awake) over Duration, then rests
// NextAnimationDelay; the restore is a zero-length tween to the resting value. T is the
// property's type; a member says how to read it and how to tween it.

#include "animation/timed_animator.hpp"
#include "host/motion/tween_handle.hpp"

namespace hs {

template <class T>
class ThereAndBackAnimator : public TimedAnimator {
 public:
  void Awake() override { _sourceValue = Read(); }

 protected:
  ThereAndBackAnimator(T animationValue, T sourceValue)
      : TimedAnimator(Ease::OutSine, 0.4f, 1.0f),
        _animationValue(animationValue),
        _sourceValue(sourceValue) {}

  virtual T Read() const = 0;
  virtual TweenHandle TweenTo(const T& value, float duration) = 0;

  void AppendCycle(TweenSequence& sequence) override {
    sequence.Append(TweenTo(_animationValue, _duration).SetEase(_ease))
        .Append(TweenTo(_sourceValue, _duration).SetEase(_ease));
  }
  void AppendRestore(TweenSequence& sequence) override {
    sequence.Append(TweenTo(_sourceValue, 0.0f));
  }

  T _animationValue;
  T _sourceValue;
};

}  // namespace hs
