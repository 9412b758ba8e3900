#pragma once
// Ready-made tweens of UI elements: rects (anchored position, size delta) and graphics (images
// and text labels: colour and alpha). Same rules as tweens.hpp: tied to the element's object or
// component, default ease, game time unless SetUpdate(true), start value read when the tween
// begins. Scale and rotation of a rect are those of its object:
//   Tweens::LocalScale(rect.Object(), {1, 1, 1}, 0.14f);
//
//   UITweens::AnchorPos3D(content, {0, 0, 0}, 0.14f).SetEase(Ease::OutBack).SetUpdate(true);
//   UITweens::Alpha(label, 0.0f, 0.5f);

#include "host/motion/tween_handle.hpp"
#include "util/color.hpp"
#include "util/vector.hpp"

namespace hs {

class Graphic;
class RectTransform;

class UITweens {
 public:
  static TweenHandle AnchorPos(RectTransform& rect, Vector2 to, float duration);
  static TweenHandle AnchorPos3D(RectTransform& rect, Vector3 to, float duration);
  // One axis of the anchored position; the other is left to whoever else moves it.
  static TweenHandle AnchorPosX(RectTransform& rect, float to, float duration);
  static TweenHandle AnchorPosY(RectTransform& rect, float to, float duration);
  static TweenHandle SizeDelta(RectTransform& rect, Vector2 to, float duration);

  // The graphic's own colour (not the button tint it is drawn with).
  static TweenHandle Color(Graphic& graphic, hs::Color to, float duration);
  static TweenHandle Alpha(Graphic& graphic, float to, float duration);
};

}  // namespace hs
