#pragma once
// A weak, generation-checked reference to a component of type T. It goes stale when Destroy is
// requested for the component or its object.

#include "host/component.hpp"

namespace hs {

template <class T>
class ComponentHandle {
 public:
  constexpr ComponentHandle() = default;
  explicit ComponentHandle(const T* component)
      : _id(component != nullptr ? static_cast<const Component*>(component)->HandleIdOf()
                                 : HandleId{}) {}

  T* Get() const {
    auto* c = static_cast<Component*>(HandleRegistry::Resolve(_id));
    return static_cast<T*>(c);
  }
  bool IsAlive() const { return Get() != nullptr; }
  explicit operator bool() const { return IsAlive(); }
  T* operator->() const { return Get(); }
  constexpr bool operator==(const ComponentHandle&) const = default;

 private:
  HandleId _id;
};

}  // namespace hs
