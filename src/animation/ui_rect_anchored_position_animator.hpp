#pragma once
// A waypoint path of its own UI element's anchored position (see waypoint_path_animator.hpp):
// each waypoint's place is the anchored position of its marker element. A waypoint with
// ChangeImageOnStart swaps its image's sprite and colour after its delay, just before its move,
// in every cycle.

#include <vector>

#include "animation/ui_rect_anchored_position_animator_data.hpp"
#include "animation/waypoint_path_animator.hpp"
#include "host/core/rect_transform.hpp"
#include "util/color.hpp"

namespace hs {

class UIRectAnchoredPositionAnimator
    : public WaypointPathAnimator<UIRectAnchoredPositionAnimatorData> {
 public:
  using Data = UIRectAnchoredPositionAnimatorData;

  UIRectAnchoredPositionAnimator() : _rectTransform(&RectTransform::Attach(Object())) {}

  std::vector<Data>& DataArray() { return _uiRectAnchoredPositionAnimatorDataArray; }
  void SetDataArray(std::vector<Data> points) { _uiRectAnchoredPositionAnimatorDataArray = std::move(points); }

  // The image change of a waypoint: `image` shows `sprite` in `color` (nothing when it is gone).
  static void AnimationOnComplete(Image* image, SpriteId sprite, Color color);

 protected:
  const std::vector<Data>& Waypoints() const override { return _uiRectAnchoredPositionAnimatorDataArray; }
  TweenHandle MoveTo(SceneObject& marker, float duration) override;
  void AppendBeforeMove(TweenSequence& sequence, std::size_t index) override;

 private:
  RectTransform* _rectTransform;
  std::vector<Data> _uiRectAnchoredPositionAnimatorDataArray;
};

}  // namespace hs
