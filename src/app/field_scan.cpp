/*
 * Walks the scene from each root and sorts components into the three lists, which Run empties
 * first. KindsOf looks up a component's class in a hash table, and Classify fills an entry the
 * first time a class is met. Visit then turns the stored offsets into typed pointers without
 * another cast.
 */
#include "app/field_scan.hpp"

#include "host/engine.hpp"
#include "player/bullet.hpp"
#include "world/coin.hpp"
#include "world/zombie.hpp"

namespace hs {

namespace {

// Measured on one object, the offset holds for others of the same dynamic type, because a class
// has one layout.
template <class T>
std::ptrdiff_t OffsetTo(Component& component) {
  T* part = dynamic_cast<T*>(&component);
  if (part == nullptr) return PTRDIFF_MIN;
  return reinterpret_cast<char*>(part) - reinterpret_cast<char*>(&component);
}

template <class T>
T* At(Component& component, std::ptrdiff_t offset) {
  return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
}

}  // namespace

FieldScan::FieldScan() {
  _zombies.reserve(256);
  _coins.reserve(64);
  _bullets.reserve(16);
}

void FieldScan::Run(const Engine& engine) {
  _zombies.clear();
  _coins.clear();
  _bullets.clear();
  for (int i = 0; i < engine.RootCount(); ++i) {
    if (const SceneObject* root = engine.GetRoot(i)) Visit(*root);
  }
}

FieldScan::Kinds FieldScan::Classify(Component& component) {
  return {.type = &typeid(component),
          .zombie = OffsetTo<Zombie>(component),
          .coin = OffsetTo<Coin>(component),
          .bullet = OffsetTo<Bullet>(component)};
}

const FieldScan::Kinds& FieldScan::KindsOf(Component& component) {
  const std::type_info* type = &typeid(component);
  const auto key = reinterpret_cast<std::uintptr_t>(type);
  // The top 8 bits of the product give a slot from 0 to 255, so the shift must change together
  // with kTableSize. Collisions probe onwards, from 255 back to 0.
  std::size_t slot = static_cast<std::size_t>((key >> 4) * 0x9E3779B97F4A7C15ull >> 56);
  for (;; slot = (slot + 1) & (kTableSize - 1)) {
    Kinds& entry = _table[slot];
    if (entry.type == type) return entry;
    if (entry.type == nullptr) break;
  }
  // Stopping at 192 classes keeps 64 slots free, so the probe above ends. _uncached is overwritten
  // by the next such class; Visit is done with it before then.
  if (_classes >= kTableFill) {
    _uncached = Classify(component);
    return _uncached;
  }
  ++_classes;
  _table[slot] = Classify(component);
  return _table[slot];
}

// The same walk as the engine's finding: destroyed objects and objects inactive in hierarchy
// are skipped with their subtrees, destroyed components are skipped.
void FieldScan::Visit(const SceneObject& object) {
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component& c = *object.GetComponentAt(i);
    if (c.IsDestroyed()) continue;
    const Kinds& kinds = KindsOf(c);
    if (kinds.zombie != Kinds::kNot) _zombies.push_back(At<Zombie>(c, kinds.zombie));
    if (kinds.coin != Kinds::kNot) _coins.push_back(At<Coin>(c, kinds.coin));
    if (kinds.bullet != Kinds::kNot) _bullets.push_back(At<Bullet>(c, kinds.bullet));
  }
  for (int i = 0; i < object.ChildCount(); ++i) Visit(*object.GetChild(i));
}

}  // namespace hs
