#pragma once
// A touch ripple for a button: when a finger goes down on the interactable button, the circle
// image shows up under the finger, grows from nothing to full size and fades out over
// AnimationDuration (0.5 s), on real time, so it also plays on screens shown while the game is
// paused. A press while a ripple runs starts a new one from scale 0 and alpha 1 at the new
// point without stopping the old tweens. Clip the circle to the button with a RectMask2D on the
// button (or a parent).
//
// The circle is a separate image (normally a child of the button, anchored at its centre, as
// the pivot of the button): its anchored position is set to the touch point in the button's
// own space. Its colour's red, green and blue are PressedColor's, set on the first frame.

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "host/ui/event_handlers.hpp"
#include "util/color.hpp"

namespace hs {

class Button;
class Image;
class RectTransform;

class UIButtonAndroidNativeAnimation : public Component, public IPointerDownHandler {
 public:
  // `circle` is the ripple image; the button is the one on this object.
  explicit UIButtonAndroidNativeAnimation(Image& circle);

  Color PressedColor() const { return _pressedColor; }
  void SetPressedColor(Color color) { _pressedColor = color; }
  float AnimationDuration() const { return _animationDuration; }
  void SetAnimationDuration(float seconds) { _animationDuration = seconds; }

  void Start() override;
  void OnPointerDown(PointerEventData& data) override;

 private:
  Color _pressedColor = Color::White();
  ComponentHandle<Image> _circleImage;
  RectTransform* _circleRect;
  ComponentHandle<Button> _button;
  float _animationDuration = 0.5f;
};

}  // namespace hs
