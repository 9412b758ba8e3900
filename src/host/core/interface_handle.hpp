#pragma once
// A weak reference to an interface a component implements: the component's liveness is checked
// through its handle, so a lower layer can hold on to something a higher layer registered
// without knowing its type. Get() is null once the component (or its object) is destroyed.
//
//   InterfaceHandle<ICoinView> view = InterfaceHandle<ICoinView>::Of(coinCounter);
//   if (ICoinView* v = view.Get()) v->UpdateCoinText(0.5f);

#include "host/core/component_handle.hpp"

namespace hs {

template <class I>
class InterfaceHandle {
 public:
  constexpr InterfaceHandle() = default;
  InterfaceHandle(const Component* owner, I* face)
      : _owner(face != nullptr ? owner : nullptr), _face(owner != nullptr ? face : nullptr) {}

  // For a component that implements I itself.
  template <class T>
  static InterfaceHandle Of(T* component) {
    return InterfaceHandle(component, component);
  }

  I* Get() const { return _owner.IsAlive() ? _face : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  ComponentHandle<Component> _owner;
  I* _face = nullptr;
};

}  // namespace hs
