#pragma once
// A fade of its own text label: its alpha to AnimationAlpha (default 0.5) and back (see
// graphic_animator.hpp).

#include "animation/graphic_animator.hpp"
#include "host/ui/text.hpp"
#include "host/ui/ui_tweens.hpp"

namespace hs {

class UITextAlphaAnimator : public GraphicAnimator<Text, float> {
 public:
  UITextAlphaAnimator() : GraphicAnimator(0.5f, 1.0f) {}
  float AnimationAlpha() const { return _animationValue; }
  void SetAnimationAlpha(float alpha) { _animationValue = alpha; }
  float SourceAlpha() const { return _sourceValue; }

 protected:
  float Read() const override { return Graphic() != nullptr ? Graphic()->Alpha() : _sourceValue; }
  TweenHandle TweenTo(const float& a, float d) override { return UITweens::Alpha(*Graphic(), a, d); }
};

}  // namespace hs
