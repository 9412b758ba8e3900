#pragma once
// The zombies, coins and bullets on the field, each list in hierarchy order: exactly what
// Engine::FindObjectsOfType finds for each of the three types (components not destroyed, on
// objects active in hierarchy, whatever their own enabled flag).
//
// The scan keeps a plan: every component of the three types anywhere in the scene, active or
// not, in hierarchy order. The plan is made again when the engine's change record shows a
// change of the structure (objects made, freed or moved in the hierarchy, components attached
// or freed) since the last run, which takes a checkpoint of the record (change_record.hpp);
// otherwise a run only reads each planned component's live flags. Making the plan asks each
// component what it is (as the engine's finding does) once per class: the answer is kept by
// the class's kind (Component::Kind), since pools reparenting their objects make the plan
// again many times a second; a warm run allocates nothing.

#include <cstdint>
#include <vector>

#include "host/core/change_record.hpp"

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
  void Run(Engine& engine);

  const std::vector<Zombie*>& Zombies() const { return _zombies; }
  const std::vector<Coin*>& Coins() const { return _coins; }
  const std::vector<Bullet*>& Bullets() const { return _bullets; }

 private:
  // A planned component and what it is; one of the three is set.
  struct Planned {
    const SceneObject* object = nullptr;
    const Component* component = nullptr;
    Zombie* zombie = nullptr;
    Coin* coin = nullptr;
    Bullet* bullet = nullptr;
  };

  // Bits of _classes, by kind: which of the three a class is, once known.
  static constexpr std::uint8_t kKnown = 1;
  static constexpr std::uint8_t kZombie = 2;
  static constexpr std::uint8_t kCoin = 4;
  static constexpr std::uint8_t kBullet = 8;

  void MakePlan(const Engine& engine);
  void PlanObject(const SceneObject& object);
  std::uint8_t ClassOf(Component& component);

  const Engine* _planEngine = nullptr;
  ChangeMoment _seen = 0;  // the change record's checkpoint of the last run
  std::vector<Planned> _plan;
  std::vector<std::uint8_t> _classes;  // by Component::Kind
  std::vector<Zombie*> _zombies;
  std::vector<Coin*> _coins;
  std::vector<Bullet*> _bullets;
};

}  // namespace hs
