#pragma once
// A round collider: `radius` in the object's local units (scaled by the larger of |scale.x| and
// |scale.y|), centred on `offset`. See collider_2d.hpp and physics_2d.hpp.

#include "host/physics/collider_2d.hpp"

namespace hs {

class CircleCollider2D : public Collider2D {
 public:
  struct Settings {
    Vector2 offset{};     // local units
    float radius = 0.5f;  // local units
    bool isTrigger = false;
  };

  CircleCollider2D();
  explicit CircleCollider2D(Settings settings);

  float Radius() const { return _radius; }
  void SetRadius(float radius) {
    _radius = radius;
    GeometryChanged();
  }

  ColliderShape2D ShapeAt(const Placement& placement) const override;

 private:
  float _radius;
};

}  // namespace hs
