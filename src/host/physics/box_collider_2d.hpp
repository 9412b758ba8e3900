#pragma once
// A rectangle collider: `size` in the object's local units, centred on `offset`, turned with
// the object about Z. See collider_2d.hpp and physics_2d.hpp.
//
//   object.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {0.5f, 1}, .isTrigger = true});

#include "host/physics/collider_2d.hpp"

namespace hs {

class BoxCollider2D : public Collider2D {
 public:
  struct Settings {
    Vector2 offset{};           // local units
    Vector2 size{1.0f, 1.0f};   // local units, width and height
    bool isTrigger = false;
  };

  BoxCollider2D();
  explicit BoxCollider2D(Settings settings);

  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) {
    _size = size;
    GeometryChanged();
  }

  ColliderShape2D ShapeAt(const Placement& placement) const override;

 private:
  Vector2 _size;
};

}  // namespace hs
