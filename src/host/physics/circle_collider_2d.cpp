/*
 * Turns a radius in local units into a world circle for the contact code.
 */
#include "host/physics/circle_collider_2d.hpp"

#include <algorithm>
#include <cmath>


namespace hs {

CircleCollider2D::CircleCollider2D() : CircleCollider2D(Settings{}) {}

CircleCollider2D::CircleCollider2D(Settings settings)
    : Collider2D(settings.offset, settings.isTrigger), _radius(settings.radius) {}

ColliderShape2D CircleCollider2D::ShapeAt(const Placement& placement) const {
  const Vector3 scale = placement.scale;
  // Scale (-2, 1) with radius 0.5 gives 1.0: fabs keeps a mirrored object's radius positive.
  // Rotation is left out since it does not change a circle.
  return ColliderShape2D::Circle(placement.center,
                                 _radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace hs
