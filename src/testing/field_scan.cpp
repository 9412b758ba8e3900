#include "testing/field_scan.hpp"

#include "host/core/engine.hpp"
#include "player/bullet.hpp"
#include "world/coin.hpp"
#include "world/zombie.hpp"

namespace hs {

namespace {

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
  _plan.reserve(512);
  _zombies.reserve(256);
  _coins.reserve(64);
  _bullets.reserve(16);
}

void FieldScan::Run(const Engine& engine) {
  if (!PlanCurrent(engine)) MakePlan(engine);
  _zombies.clear();
  _coins.clear();
  _bullets.clear();
  // What the engine's finding walks past: objects inactive in hierarchy (destroyed ones are
  // never active) and destroyed components.
  for (const Planned& p : _plan) {
    if (p.object->ActiveInHierarchy() && !p.component->IsDestroyed()) Take(*p.component, p.kinds);
  }
}

bool FieldScan::PlanCurrent(const Engine& engine) const {
  if (_planEngine != &engine || _planVersion != SceneObject::StructureVersion()) return false;
  for (const Planned& p : _plan) {
    if (p.object->ComponentCount() != p.componentCount) return false;
  }
  return true;
}

void FieldScan::MakePlan(const Engine& engine) {
  _plan.clear();
  _planEngine = &engine;
  _planVersion = SceneObject::StructureVersion();
  for (int i = 0; i < engine.RootCount(); ++i) {
    if (const SceneObject* root = engine.GetRoot(i)) PlanObject(*root);
  }
}

void FieldScan::PlanObject(const SceneObject& object) {
  const int count = object.ComponentCount();
  for (int i = 0; i < count; ++i) {
    Component& c = *object.GetComponentAt(i);
    const Kinds& kinds = KindsOf(c);
    if (!kinds.Any()) continue;
    _plan.push_back({.object = &object, .componentCount = count, .component = &c, .kinds = kinds});
  }
  for (int i = 0; i < object.ChildCount(); ++i) PlanObject(*object.GetChild(i));
}

void FieldScan::Take(Component& c, const Kinds& kinds) {
  if (kinds.zombie != Kinds::kNot) _zombies.push_back(At<Zombie>(c, kinds.zombie));
  if (kinds.coin != Kinds::kNot) _coins.push_back(At<Coin>(c, kinds.coin));
  if (kinds.bullet != Kinds::kNot) _bullets.push_back(At<Bullet>(c, kinds.bullet));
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
  std::size_t slot = static_cast<std::size_t>((key >> 4) * 0x9E3779B97F4A7C15ull >> 56);
  for (;; slot = (slot + 1) & (kTableSize - 1)) {
    Kinds& entry = _table[slot];
    if (entry.type == type) return entry;
    if (entry.type == nullptr) break;
  }
  if (_classes >= kTableFill) {
    _uncached = Classify(component);
    return _uncached;
  }
  ++_classes;
  _table[slot] = Classify(component);
  return _table[slot];
}

}  // namespace hs
