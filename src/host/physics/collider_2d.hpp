#pragma once
// Base of the 2D colliders (BoxCollider2D, CircleCollider2D): a shape on a scene object that
// takes part in trigger contacts (physics_2d.hpp has the contact rules).
//
// The shape follows its object: `offset` is in the object's local units, so it is scaled,
// mirrored and turned with the object; sizes are scaled by the object's LossyScale. The layer
// is the object's (SceneObject::Layer). Only colliders that are enabled, on an object active in
// hierarchy and not destroyed take part.
//
// A solid (non-trigger) collider is its object's body, enabled or not, until it is freed. The
// actor a collider belongs to is the nearest object from its own up that carries a body; a
// collider with no body above it is an actor of its own. Colliders of one actor never make a
// contact with each other (a zombie's weapon and its own body), while actors that merely hang
// under a common parent (zombies under the world) do.
//
// A collider belongs to the Physics2D of its object's engine, looked up when it is made (or
// adopted when the Physics2D is made later). Without one it makes no contacts; that is logged
// once.

#include <cstdint>

#include "host/physics/collider_shape_2d.hpp"
#include "host/core/component.hpp"
#include "util/quaternion.hpp"
#include "util/vector.hpp"

namespace hs {

class Physics2D;
class SceneObject;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  Vector2 Offset() const { return _offset; }  // local units
  void SetOffset(Vector2 offset) {
    _offset = offset;
    GeometryChanged();
  }
  // A trigger reports contacts with any collider; two non-triggers never make a contact.
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger);

  // The object that carries the nearest body from this collider's object up, else that object
  // (worked out afresh: a walk up the hierarchy).
  const SceneObject& Actor() const;

  // The shape where the object stands now.
  ColliderShape2D WorldShape() const { return ShapeAt(WorldPlacement()); }
  // The world-aligned bounds of WorldShape().
  void WorldBounds(Vector2& min, Vector2& max) const;

  // Creation order within its Physics2D; orders contacts and callbacks.
  std::uint32_t Serial() const { return _serial; }

  void OnDestroy() final;

 protected:
  // Where the object stands: the world point of `offset` and the object's world scale and turn
  // (as SceneObject's TransformPoint, LossyScale and Rotation give them, up to the sign of a
  // zero).
  struct Placement {
    Vector2 center{};
    Vector3 scale{1.0f, 1.0f, 1.0f};
    Quaternion rotation{};
  };

  Collider2D(Vector2 offset, bool isTrigger);

  // Every setter of the shape's own numbers (offset, size, radius) calls it: the change record
  // tells the contact pass (change_record.hpp: settings).
  void GeometryChanged() { NoteSettingsChanged(); }

  // One walk up the hierarchy for all of it.
  Placement WorldPlacement() const;
  virtual ColliderShape2D ShapeAt(const Placement& placement) const = 0;

 private:
  friend class Physics2D;

  Vector2 _offset;
  bool _isTrigger = false;
  // Whether a component of the object may handle OnTriggerStay2D, its shape and its actor, as
  // the contact pass last worked them out: it works each out again when the change record
  // shows a change it depends on since the last pass (the object's components; its placement
  // or the collider's settings; the structure, or a body turned), or when the collider did not
  // take part in that pass.
  bool _stayListener = true;
  std::uint32_t _serial = 0;
  int _slot = -1;  // index in the world's collider list
  ColliderShape2D _shape;
  const SceneObject* _actor = nullptr;
  // Its place in the sweep of the last pass it took part in; its run of the world's contacts
  // goes with it (physics_2d.hpp).
  std::uint32_t _sweepIndex = 0;
  Physics2D* _world = nullptr;
};

}  // namespace hs
