/*
 * Supplies the moves of the path and the optional image change queued ahead of a move. The change
 * is a callback that looks up its waypoint only when it fires.
 */
#include "animation/ui_rect_anchored_position_animator.hpp"

#include "host/motion/tweens.hpp"
#include "host/ui/image.hpp"
#include "host/ui/ui_tweens.hpp"

namespace hs {

void UIRectAnchoredPositionAnimator::AnimationOnComplete(Image* image, SpriteId sprite, Color color) {
  if (image == nullptr) return;
  image->SetSprite(sprite);
  image->SetColor(color);
}

TweenHandle UIRectAnchoredPositionAnimator::MoveTo(SceneObject& marker, float duration) {
  const RectTransform* place = marker.Rect();
  // A marker without a rect gives the element's own current position as the target.
  const Vector2 to = place != nullptr ? place->AnchoredPosition() : _rectTransform->AnchoredPosition();
  return UITweens::AnchorPos(*_rectTransform, to, duration);
}

void UIRectAnchoredPositionAnimator::AppendBeforeMove(TweenSequence& sequence, std::size_t index) {
  if (!_uiRectAnchoredPositionAnimatorDataArray[index].ChangeImageOnStart) return;
  // A zero-length step whose end is the moment the move begins.
  sequence.Append(Tweens::LocalScale(Object(), Object().LocalScale(), 0.0f).OnComplete([this, index] {
    // SetDataArray may have put in a shorter list since the step was built, so the index is
    // checked again.
    if (index >= _uiRectAnchoredPositionAnimatorDataArray.size()) return;
    const Data& point = _uiRectAnchoredPositionAnimatorDataArray[index];
    AnimationOnComplete(point.Image.Get(), point.SpriteOnStart, point.ColorOnStart);
  }));
}

}  // namespace hs
