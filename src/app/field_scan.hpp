#pragma once
// One walk over the live scene that picks out the zombies, coins and bullets, each list in
// hierarchy order. It finds exactly what Engine::FindObjectsOfType finds for each of the three
// types (components not destroyed, on objects active in hierarchy, whatever their own enabled
// flag), but tests each component class once instead of casting every component three times:
// the answer for a class (is it one of the three, and where does that part start inside it) is
// kept in a fixed table keyed by its type_info, so a warm walk allocates nothing.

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
  };
  static constexpr std::size_t kTableSize = 256;  // power of two; far above the game's classes
  static constexpr std::size_t kTableFill = 192;  // past this, classes are tested every time

  static Kinds Classify(Component& component);
  const Kinds& KindsOf(Component& component);
  void Visit(const SceneObject& object);

  std::array<Kinds, kTableSize> _table{};
  std::size_t _classes = 0;
  Kinds _uncached;  // the answer for a class the full table could not keep
  std::vector<Zombie*> _zombies;
  std::vector<Coin*> _coins;
  std::vector<Bullet*> _bullets;
};

}  // namespace hs
