#pragma once
// A there-and-back animator of one property of the own object's graphic of type G (a text
// label or an image): the colour or the alpha (defaults: OutSine, 0.4 s each way, then 1 s
// rest). The graphic is taken at Awake, before its resting value; without one the member logs
// and does not start.

#include <string>

#include "animation/there_and_back_animator.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/component_handle.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

template <class G, class T>
class GraphicAnimator : public ThereAndBackAnimator<T> {
 public:
  void Awake() override {
    _graphic = ComponentHandle<G>(this->Object().template GetComponent<G>());
    ThereAndBackAnimator<T>::Awake();
  }

 protected:
  GraphicAnimator(T animationValue, T sourceValue)
      : ThereAndBackAnimator<T>(animationValue, sourceValue) {}

  G* Graphic() const { return _graphic.Get(); }
  // A graphic gone meanwhile (destroyed with its object) gets no more tweens.
  void AppendCycle(TweenSequence& sequence) override {
    if (Graphic() != nullptr) ThereAndBackAnimator<T>::AppendCycle(sequence);
  }
  void AppendRestore(TweenSequence& sequence) override {
    if (Graphic() != nullptr) ThereAndBackAnimator<T>::AppendRestore(sequence);
  }
  bool CanAnimate() const override {
    if (_graphic.Get() != nullptr) return true;
    Debug::LogWarning(this->TypeName() + ": nothing to animate on \"" + this->Object().Name() + "\".",
                      this->Object());
    return false;
  }

 private:
  ComponentHandle<G> _graphic;
};

}  // namespace hs
