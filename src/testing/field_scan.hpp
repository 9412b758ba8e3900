#pragma once
// The zombies, coins and bullets on the field, each list in hierarchy order: exactly what
// Engine::FindObjectsOfType finds for each of the three types (components not destroyed, on
// objects active in hierarchy, whatever their own enabled flag).
//
// The scan keeps a plan: every component of the three types anywhere in the scene, active or
// not, in hierarchy order, with its object's component count. The plan is made again when
// SceneObject::StructureVersion() moved (objects made, freed or moved, components added) or an
// object of the plan lost a component (freeing one does not move the version); otherwise a run
// only reads each planned component's live flags. Making the plan tests each component class
// once (the answer is kept in a fixed table keyed by its type_info), so a warm run allocates
// nothing.

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace hs {

class Bullet;
class Coin;
class Component;
class Engine;
class SceneObject;
class Zombie;

class FieldScan {
 public:
  FieldScan();

  // Replaces the three lists with what the engine's scene holds now.
  void Run(const Engine& engine);

  const std::vector<Zombie*>& Zombies() const { return _zombies; }
  const std::vector<Coin*>& Coins() const { return _coins; }
  const std::vector<Bullet*>& Bullets() const { return _bullets; }

 private:
  // Byte offsets from the Component part of an object to its Zombie / Coin / Bullet part;
  // kNot when the class is not one.
  struct Kinds {
    static constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
    const std::type_info* type = nullptr;  // null: a free slot of the table
    std::ptrdiff_t zombie = kNot;
    std::ptrdiff_t coin = kNot;
    std::ptrdiff_t bullet = kNot;
    bool Any() const { return zombie != kNot || coin != kNot || bullet != kNot; }
  };
  struct Planned {
    const SceneObject* object = nullptr;
    int componentCount = 0;  // the object's, when planned
    Component* component = nullptr;
    Kinds kinds;
  };
  static constexpr std::size_t kTableSize = 256;  // power of two; far above the game's classes
  static constexpr std::size_t kTableFill = 192;  // past this, classes are tested every time

  static Kinds Classify(Component& component);
  const Kinds& KindsOf(Component& component);
  bool PlanCurrent(const Engine& engine) const;
  void MakePlan(const Engine& engine);
  void PlanObject(const SceneObject& object);
  void Take(Component& component, const Kinds& kinds);

  std::array<Kinds, kTableSize> _table{};
  std::size_t _classes = 0;
  Kinds _uncached;  // the answer for a class the full table could not keep
  const Engine* _planEngine = nullptr;
  std::uint64_t _planVersion = 0;
  std::vector<Planned> _plan;
  std::vector<Zombie*> _zombies;
  std::vector<Coin*> _coins;
  std::vector<Bullet*> _bullets;
};

}  // namespace hs
