#include "host/physics/box_collider_2d.hpp"

namespace hs {

BoxCollider2D::BoxCollider2D() : BoxCollider2D(Settings{}) {}

BoxCollider2D::BoxCollider2D(Settings settings)
    : Collider2D(settings.offset, settings.isTrigger), _size(settings.size) {}

ColliderShape2D BoxCollider2D::ShapeAt(const Placement& placement) const {
  const Vector3 scale = placement.scale;
  const Vector2 half{_size.x * scale.x * 0.5f, _size.y * scale.y * 0.5f};
  // An unturned chain (the usual case) has no angle to work out: the identity's Z angle is 0.
  const Quaternion rotation = placement.rotation;
  const float degrees = rotation == Quaternion::Identity() ? 0.0f : rotation.ToEuler().z;
  return ColliderShape2D::Box(placement.center, half, degrees);
}

}  // namespace hs
