#pragma once
// A weak, generation-checked reference to a component of type T. It goes stale when Destroy is
// requested for the component or its object. Get() and the checks work with T incomplete (the
// pointer is kept next to the id); making a handle from a T* needs T complete.

#include "host/core/component.hpp"

namespace hs {

template <class T>
class ComponentHandle {
 public:
  constexpr ComponentHandle() = default;
  // Like the engine's own lookups, a handle gives mutable access whatever it was made from.
  explicit ComponentHandle(const T* component)
      : _id(component != nullptr ? static_cast<const Component*>(component)->HandleIdOf()
                                 : HandleId{}),
        _component(const_cast<T*>(component)) {}

  T* Get() const { return HandleRegistry::Resolve(_id) != nullptr ? _component : nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  T* operator->() const { return Get(); }
  bool operator==(const ComponentHandle& other) const { return _id == other._id; }

 private:
  HandleId _id;
  T* _component = nullptr;
};

}  // namespace hs
