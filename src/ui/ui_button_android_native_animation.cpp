/*
 * Keeps one image hidden at scale zero until a press, then moves it and restarts its growth and
 * fade with tweens: zero-length ones set the starting state and timed ones run on from there.
 */
#include "ui/ui_button_android_native_animation.hpp"

#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/motion/tweens.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/ui_tweens.hpp"

namespace hs {

UIButtonAndroidNativeAnimation::UIButtonAndroidNativeAnimation(Image& circle)
    : _circleImage(&circle),
      _circleRect(&circle.Rect()),
      _button(Object().GetComponent<Button>()) {}

void UIButtonAndroidNativeAnimation::Start() {
  Image* circle = _circleImage.Get();
  if (circle == nullptr) return;
  UITweens::AnchorPos(*_circleRect, {0.0f, 0.0f}, 0.0f).SetUpdate(true);
  Tweens::LocalScale(circle->Object(), 0.0f, 0.0f).SetUpdate(true);
  circle->SetColor(_pressedColor);
}

void UIButtonAndroidNativeAnimation::OnPointerDown(PointerEventData& data) {
  const Button* button = _button.Get();
  Image* circle = _circleImage.Get();
  if (button == nullptr || circle == nullptr || !button->IsInteractable()) return;
  const RectTransform* own = Object().Rect();
  Vector2 local;
  // Nothing has been changed up to here, so a point that cannot be converted leaves a running
  // ripple alone.
  if (own == nullptr || !own->ScreenPointToLocalPoint(data.position, local)) return;
  // Red, green and blue come from the image itself, into which Start copied _pressedColor. The two
  // colour tweens below therefore differ in alpha alone.
  const Color c = circle->GetColor();
  UITweens::AnchorPos(*_circleRect, local, 0.0f).SetUpdate(true);
  Tweens::LocalScale(circle->Object(), 0.0f, 0.0f).SetUpdate(true);
  UITweens::Color(*circle, c.WithAlpha(1.0f), 0.0f).SetUpdate(true);
  Tweens::LocalScale(circle->Object(), 1.0f, _animationDuration).SetUpdate(true);
  UITweens::Color(*circle, c.WithAlpha(0.0f), _animationDuration).SetUpdate(true);
}

}  // namespace hs
