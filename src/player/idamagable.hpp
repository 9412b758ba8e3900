#pragma once
// Anything a hit-box can hurt: the player and the zombies. All damage in the game flows through
// an Attack (attack.hpp) calling Damage on the IDamagable of the object it touches.

#include <cstdint>

namespace hs {

class IDamagable {
 public:
  // Which side takes the hit: an Attack's damage depends on it.
  enum class Side : std::uint8_t { Zombie, Player };

  virtual ~IDamagable() = default;
  virtual Side DamagableSide() const = 0;
  // `damagedelt` is in hit points (20 from a zombie's strike, 18 from a sword, 100 from a bullet).
  virtual void Damage(float damagedelt) = 0;

 protected:
  IDamagable() = default;
  IDamagable(const IDamagable&) = default;
  IDamagable& operator=(const IDamagable&) = default;
};

}  // namespace hs
