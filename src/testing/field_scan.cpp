#include "testing/field_scan.hpp"

#include "host/core/engine.hpp"
#include "player/bullet.hpp"
#include "world/coin.hpp"
#include "world/zombie.hpp"

namespace hs {

FieldScan::FieldScan() {
  _plan.reserve(512);
  _classes.reserve(256);
  _zombies.reserve(256);
  _coins.reserve(64);
  _bullets.reserve(16);
}

void FieldScan::Run(Engine& engine) {
  ChangeRecord& changes = engine.Changes();
  const ChangeMoment since = _planEngine == &engine ? _seen : 0;
  _seen = changes.Checkpoint();
  if (since == 0 || changes.StructureSince(since)) MakePlan(engine);
  _zombies.clear();
  _coins.clear();
  _bullets.clear();
  // What the engine's finding walks past: objects inactive in hierarchy (destroyed ones are
  // never active) and destroyed components.
  for (const Planned& p : _plan) {
    if (!p.object->ActiveInHierarchy() || p.component->IsDestroyed()) continue;
    if (p.zombie != nullptr) _zombies.push_back(p.zombie);
    if (p.coin != nullptr) _coins.push_back(p.coin);
    if (p.bullet != nullptr) _bullets.push_back(p.bullet);
  }
}

void FieldScan::MakePlan(const Engine& engine) {
  _plan.clear();
  _planEngine = &engine;
  for (int i = 0; i < engine.RootCount(); ++i) {
    if (const SceneObject* root = engine.GetRoot(i)) PlanObject(*root);
  }
}

void FieldScan::PlanObject(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    const std::uint8_t is = ClassOf(*c);
    if (is == kKnown) continue;
    // The class is one of them, so the cast down from its Component part is exact.
    _plan.push_back({.object = &object,
                     .component = c,
                     .zombie = (is & kZombie) != 0 ? static_cast<Zombie*>(c) : nullptr,
                     .coin = (is & kCoin) != 0 ? static_cast<Coin*>(c) : nullptr,
                     .bullet = (is & kBullet) != 0 ? static_cast<Bullet*>(c) : nullptr});
  }
  for (int i = 0; i < object.ChildCount(); ++i) PlanObject(*object.GetChild(i));
}

// The first component of a class is asked; the others of its kind get the same answer.
std::uint8_t FieldScan::ClassOf(Component& c) {
  const ComponentKind kind = c.Kind();
  if (kind >= _classes.size()) _classes.resize(kind + 1u, 0);
  std::uint8_t& is = _classes[kind];
  if (is == 0) {
    is = kKnown | (dynamic_cast<Zombie*>(&c) != nullptr ? kZombie : 0) |
         (dynamic_cast<Coin*>(&c) != nullptr ? kCoin : 0) |
         (dynamic_cast<Bullet*>(&c) != nullptr ? kBullet : 0);
  }
  return is;
}

}  // namespace hs
