/*
 * Supplies the path's move step, reading the marker's position when the tween is built.
 */
#include "animation/transform_world_position_animator.hpp"

#include "host/motion/tweens.hpp"

namespace hs {

TweenHandle TransformWorldPositionAnimator::MoveTo(SceneObject& marker, float duration) {
  return Tweens::Move(*_transform, marker.LocalPosition(), duration);
}

}  // namespace hs
