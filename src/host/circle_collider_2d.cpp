/*
 * Places a circle in the world from its local offset and radius, using the object's current
 * transform on each call.
 */
#include "host/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>

#include "host/scene_object.hpp"

namespace hs {

CircleCollider2D::CircleCollider2D() : CircleCollider2D(Settings{}) {}

CircleCollider2D::CircleCollider2D(Settings settings)
    : Collider2D(settings.offset, settings.isTrigger), _radius(settings.radius) {}

ColliderShape2D CircleCollider2D::WorldShape() const {
  const SceneObject& object = Object();
  const Vector2 center = object.TransformPoint(Vector3(Offset())).XY();
  const Vector3 scale = object.LossyScale();
  // Scale (-3, 2) with radius 0.5 gives 1.5; without fabs the mirrored axis would lose and give 1.
  return ColliderShape2D::Circle(center,
                                 _radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace hs
