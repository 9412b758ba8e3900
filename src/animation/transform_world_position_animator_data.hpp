#pragma once
// One waypoint of a TransformWorldPositionAnimator: the local position of the `Position`
// object (relative to its own parent), used as a world position, reached over `Duration`
// seconds with `EaseType` after `DelayUntilStart` seconds.

#include "host/core/object_handle.hpp"
#include "host/motion/easing.hpp"

namespace hs {

struct TransformWorldPositionAnimatorData {
  ObjectHandle Position{};
  float DelayUntilStart = 0.0f;
  float Duration = 1.0f;
  Ease EaseType = Ease::Linear;
};

}  // namespace hs
