#pragma once
// One waypoint of a UIRectAnchoredPositionAnimator: the anchored position of the `Position`
// element, reached over `Duration` seconds with `EaseType` after `DelayUntilStart` seconds;
// with ChangeImageOnStart, `Image` is given SpriteOnStart and ColorOnStart as the move begins.

#include "host/core/component_handle.hpp"
#include "host/core/object_handle.hpp"
#include "host/motion/easing.hpp"
#include "host/services/sprite.hpp"
#include "util/color.hpp"

namespace hs {

class Image;

struct UIRectAnchoredPositionAnimatorData {
  ObjectHandle Position{};  // a UI element (it has a rect)
  float DelayUntilStart = 0.0f;
  float Duration = 1.0f;
  Ease EaseType = Ease::Linear;
  bool ChangeImageOnStart = false;
  ComponentHandle<hs::Image> Image{};
  SpriteId SpriteOnStart = kNoSprite;
  Color ColorOnStart = Color::White();
};

}  // namespace hs
