/*
 * Each function wraps one property of a rect or graphic in a getter and a setter, and hands them
 * to Tweens::To with the target value and duration. The handle comes back to the caller for
 * further chaining. The lambdas capture a raw pointer, so the first argument (the rect's object,
 * or the graphic itself) matters: it ties the tween to the life of what they touch.
 */
#include "host/ui/ui_tweens.hpp"

#include "host/ui/graphic.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/motion/tweens.hpp"

namespace hs {

// The rect belongs to its object (destroyed with it), so rect tweens are tied to the object and
// their getters and setters may hold the rect itself.

TweenHandle UITweens::AnchorPos(RectTransform& rect, Vector2 to, float duration) {
  RectTransform* r = &rect;
  return Tweens::To<Vector2>(
      rect.Object(), [r] { return r->AnchoredPosition(); },
      [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, duration);
}

TweenHandle UITweens::AnchorPos3D(RectTransform& rect, Vector3 to, float duration) {
  RectTransform* r = &rect;
  return Tweens::To<Vector3>(
      rect.Object(), [r] { return r->AnchoredPosition3D(); },
      [r](Vector3 v) { r->SetAnchoredPosition3D(v); }, to, duration);
}

// The setter reads y afresh at every step instead of capturing it, so another tween may move y
// meanwhile. From (10, 40), a step at x = 15 writes (15, 40), or (15, 50) if y has become 50 by
// then.
TweenHandle UITweens::AnchorPosX(RectTransform& rect, float to, float duration) {
  RectTransform* r = &rect;
  return Tweens::To<float>(
      rect.Object(), [r] { return r->AnchoredPosition().x; },
      [r](float x) { r->SetAnchoredPosition({x, r->AnchoredPosition().y}); }, to, duration);
}

TweenHandle UITweens::AnchorPosY(RectTransform& rect, float to, float duration) {
  RectTransform* r = &rect;
  return Tweens::To<float>(
      rect.Object(), [r] { return r->AnchoredPosition().y; },
      [r](float y) { r->SetAnchoredPosition({r->AnchoredPosition().x, y}); }, to, duration);
}

TweenHandle UITweens::SizeDelta(RectTransform& rect, Vector2 to, float duration) {
  RectTransform* r = &rect;
  return Tweens::To<Vector2>(
      rect.Object(), [r] { return r->SizeDelta(); }, [r](Vector2 v) { r->SetSizeDelta(v); }, to,
      duration);
}

// The type is written hs::Color because inside the class the plain name Color means this function.
TweenHandle UITweens::Color(Graphic& graphic, hs::Color to, float duration) {
  Graphic* g = &graphic;
  return Tweens::To<hs::Color>(
      graphic, [g] { return g->GetColor(); }, [g](hs::Color c) { g->SetColor(c); }, to,
      duration);
}

TweenHandle UITweens::Alpha(Graphic& graphic, float to, float duration) {
  Graphic* g = &graphic;
  return Tweens::To<float>(
      graphic, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, duration);
}

}  // namespace hs
