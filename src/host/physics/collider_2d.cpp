/*
 * Ties a collider to the Physics2D of its engine and works out where its shape stands and which
 * actor it belongs to. The constructor registers it, OnDestroy ends its contacts, and the
 * destructor takes it off the world's list. WorldPlacement gathers centre, scale and rotation for
 * the derived class's ShapeAt, and the setters only report changes, leaving the contact pass to
 * react.
 */
#include "host/physics/collider_2d.hpp"

#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"
#include "host/physics/physics_2d.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

Collider2D::Collider2D(Vector2 offset, bool isTrigger) : _offset(offset), _isTrigger(isTrigger) {
  if (Physics2D* world = Physics2D::Of(GetEngine())) {
    world->Register(*this);
  } else {
    // Static, so the warning comes once per process, not once per engine or collider.
    static bool warned = false;
    if (!warned) {
      warned = true;
      LogStream::LogWarning("Collider2D on '" + Object().Name() +
                            "': no Physics2D was made for this engine, so colliders make no "
                            "contacts.");
    }
  }
}

Collider2D::~Collider2D() {
  // `_world` is not set in this class, only by its friend Physics2D; it stays null for a collider
  // that no world took on.
  if (_world != nullptr) _world->Unregister(*this);
}

void Collider2D::WorldBounds(Vector2& min, Vector2& max) const {
  const ColliderShape2D shape = WorldShape();
  min = shape.boundsMin;
  max = shape.boundsMax;
}

Collider2D::Placement Collider2D::WorldPlacement() const {
  // The chain from the object up to its root; deeper ones than this take the object's own
  // (recursive) transform calls.
  constexpr int kMaxDepth = 16;
  const SceneObject* chain[kMaxDepth];
  int depth = 0;
  const SceneObject* o = &Object();
  for (; o != nullptr && depth < kMaxDepth; o = o->Parent()) chain[depth++] = o;
  Placement placement;
  // An object left over means the chain has more than 16 levels, so the partial array is not used.
  if (o != nullptr) {
    SceneObject& object = Object();
    placement.center = object.TransformPoint(Vector3(_offset)).XY();
    placement.scale = object.LossyScale();
    placement.rotation = object.Rotation();
    return placement;
  }
  // Leaf to root, as TransformPoint; an unturned level (the usual case) only scales and moves.
  Vector3 point(_offset);
  for (int i = 0; i < depth; ++i) {
    const Quaternion turn = chain[i]->LocalRotation();
    // Scale, then turn, then move: offset (1, 0) at scale 2, turned 90 degrees about Z and placed
    // at (5, 0), goes to (2, 0), (0, 2) and (5, 2).
    const Vector3 scaled = Vector3::Scale(chain[i]->LocalScale(), point);
    point = chain[i]->LocalPosition() + (turn == Quaternion::Identity() ? scaled : turn * scaled);
  }
  placement.center = point.XY();
  // Root to leaf, as LossyScale and Rotation.
  const SceneObject* root = chain[depth - 1];
  Vector3 scale = root->LocalScale();
  Quaternion rotation = root->LocalRotation();
  // The root is already in `scale` and `rotation`, so this starts one level below it. Order
  // matters for the rotation: the parent's turn stands on the left.
  for (int i = depth - 2; i >= 0; --i) {
    scale = Vector3::Scale(scale, chain[i]->LocalScale());
    const Quaternion turn = chain[i]->LocalRotation();
    if (!(turn == Quaternion::Identity())) rotation = rotation * turn;
  }
  placement.scale = scale;
  placement.rotation = rotation;
  return placement;
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == _isTrigger) return;
  _isTrigger = trigger;
  NoteSettingsChanged();
  // The flag also decides whether the object carries a body, so the actor of colliders on it and
  // below it may change.
  if (_world != nullptr) _world->NoteBodiesChanged();
}

namespace {

bool CarriesBody(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const auto* collider = dynamic_cast<const Collider2D*>(object.GetComponentAt(i));
    if (collider != nullptr && !collider->IsTrigger()) return true;
  }
  return false;
}

}  // namespace

const SceneObject& Collider2D::Actor() const {
  // Starts at the collider's own object, so a solid collider finds its actor there at once.
  for (const SceneObject* o = &Object(); o != nullptr; o = o->Parent()) {
    if (CarriesBody(*o)) return *o;
  }
  return Object();
}

void Collider2D::OnDestroy() {
  // Contacts end here, but the collider stays registered until its destructor runs.
  if (_world != nullptr) _world->EndContactsOf(*this);
}

}  // namespace hs
