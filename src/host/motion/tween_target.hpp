#pragma once
// What a tween acts on, held weakly: the tween ends quietly (no setter, no callback) once the
// handle goes stale, and "kill the tweens of this object" finds it through `object`.
//
// A target made from a component lives as long as that component; one made from an object as
// long as the object. A default-made target names nothing and never goes stale (the caller
// guarantees the lifetime of whatever the tween touches).

#include "host/core/handle_registry.hpp"
#include "host/core/object_handle.hpp"

namespace hs {

class Component;
class SceneObject;

struct TweenTarget {
  HandleId handle;      // liveness: the object's or the component's handle
  ObjectHandle object;  // the object itself, or the object owning the component

  TweenTarget() = default;
  TweenTarget(const SceneObject& target);  // NOLINT: implicit, so shortcuts take objects
  TweenTarget(const Component& target);    // NOLINT: implicit, so shortcuts take components
  explicit TweenTarget(ObjectHandle target) : handle(target.Id()), object(target) {}

  bool IsNone() const { return handle.IsNull(); }
  bool IsAlive() const { return IsNone() || HandleRegistry::Resolve(handle) != nullptr; }
  // Names a whole object (not a component of it).
  bool IsObject() const { return !IsNone() && handle == object.Id(); }
  constexpr bool operator==(const TweenTarget&) const = default;
};

}  // namespace hs
