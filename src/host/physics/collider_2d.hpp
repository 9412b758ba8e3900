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

  // Bumped every time the collider starts taking part (OnEnable): contacts remember it, so a
  // collider switched off and on again begins its contacts afresh.
  std::uint32_t Activation() const { return _activation; }
  // Creation order within its Physics2D; orders contacts and callbacks.
  std::uint32_t Serial() const { return _serial; }

  void OnEnable() final;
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

  // Every setter of the shape's own numbers (offset, size, radius) calls it.
  void GeometryChanged() { ++_geometry; }

  // One walk up the hierarchy for all of it.
  Placement WorldPlacement() const;
  virtual ColliderShape2D ShapeAt(const Placement& placement) const = 0;

 private:
  friend class Physics2D;

  Vector2 _offset;
  bool _isTrigger = false;
  std::uint32_t _activation = 0;
  std::uint32_t _serial = 0;
  int _slot = -1;  // index in the world's collider list
  // Whether a component of the object may handle OnTriggerStay2D, as of the engine's listener
  // epoch `_listenerEpoch` (Physics2D keeps it).
  std::uint64_t _listenerEpoch = ~std::uint64_t{0};
  bool _stayListener = true;
  // The shape as last worked out, at the object's WorldStamp `_shapeStamp` and the geometry
  // `_shapeGeometry` (Physics2D keeps them, so a collider that has not moved costs no hierarchy
  // walk).
  ColliderShape2D _shape;
  std::uint64_t _shapeStamp = 0;
  // Actor() as of the Physics2D's actor version `_actorSeen` (it moves when the hierarchy or
  // the bodies change, so a settled scene costs no walk).
  const SceneObject* _actor = nullptr;
  std::uint64_t _actorSeen = 0;
  std::uint32_t _geometry = 0;
  std::uint32_t _shapeGeometry = ~std::uint32_t{0};
  // What the last pass it took part in saw of it besides the shape. A collider that kept all
  // of these and its shape is still: its pairs with other still colliders are last pass's.
  std::uint32_t _seenActivation = 0;
  int _seenLayer = 0;
  bool _seenTrigger = false;
  // Its place in the sweep of the last pass it took part in; its run of the world's contacts
  // goes with it (physics_2d.hpp).
  std::uint32_t _sweepIndex = 0;
  Physics2D* _world = nullptr;
};

}  // namespace hs
