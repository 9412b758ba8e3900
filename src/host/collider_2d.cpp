/*
 * Ties a collider to its engine's Physics2D: construction registers it, OnDestroy ends its
 * contacts and the destructor unregisters it.
 */
#include "host/collider_2d.hpp"

#include "host/engine.hpp"
#include "host/log_stream.hpp"
#include "host/physics_2d.hpp"

namespace hs {

Collider2D::Collider2D(Vector2 offset, bool isTrigger) : _offset(offset), _isTrigger(isTrigger) {
  if (Physics2D* world = Physics2D::Of(GetEngine())) {
    world->Register(*this);
  } else {
    // Shared by all colliders, so only the first one without a world logs, whichever engine it
    // belongs to.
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
  if (_world != nullptr) _world->Unregister(*this);
}

void Collider2D::WorldBounds(Vector2& min, Vector2& max) const {
  const ColliderShape2D shape = WorldShape();
  min = shape.boundsMin;
  max = shape.boundsMax;
}

// A collider disabled and enabled again between two passes looks unchanged; the higher count shows
// the difference.
void Collider2D::OnEnable() { ++_activation; }

void Collider2D::OnDestroy() {
  if (_world != nullptr) _world->EndContactsOf(*this);
}

}  // namespace hs
