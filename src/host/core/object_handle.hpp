#pragma once
// A weak, generation-checked reference to a SceneObject. It goes stale (Get() returns null) the
// moment Destroy is requested for the object or any of its parents, even though the object's
// memory lives until the end of the frame; tweens, routines and pools use it to notice that
// their target is gone.

#include "host/core/handle_registry.hpp"

namespace hs {

class SceneObject;

class ObjectHandle {
 public:
  constexpr ObjectHandle() = default;
  // The handle of `object`; null gives the null handle.
  explicit ObjectHandle(const SceneObject* object);

  static constexpr ObjectHandle FromId(HandleId id) {
    ObjectHandle h;
    h._id = id;
    return h;
  }

  SceneObject* Get() const { return static_cast<SceneObject*>(HandleRegistry::Resolve(_id)); }
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  SceneObject* operator->() const { return Get(); }

  HandleId Id() const { return _id; }
  constexpr bool operator==(const ObjectHandle&) const = default;

 private:
  HandleId _id;
};

}  // namespace hs
