#pragma once
// A colour flash of the own object's graphic of type G: to AnimationColor (default red) and
// back (see graphic_animator.hpp). The text and image colour animators are this.

#include "animation/graphic_animator.hpp"
#include "host/ui/ui_tweens.hpp"
#include "util/color_extension.hpp"

namespace hs {

template <class G>
class GraphicColorAnimator : public GraphicAnimator<G, Color> {
 public:
  GraphicColorAnimator() : GraphicAnimator<G, Color>(ColorExtension::Red, Color::White()) {}
  Color AnimationColor() const { return this->_animationValue; }
  void SetAnimationColor(Color color) { this->_animationValue = color; }
  Color SourceColor() const { return this->_sourceValue; }

 protected:
  Color Read() const override {
    return this->Graphic() != nullptr ? this->Graphic()->GetColor() : this->_sourceValue;
  }
  TweenHandle TweenTo(const Color& c, float d) override {
    return UITweens::Color(*this->Graphic(), c, d);
  }
};

}  // namespace hs
