#pragma once
// Anything a hit-box can hurt: the player and the zombies. All damage in the game flows through
// an Attack (attack.hpp) calling Damage on the IDamagable of the object it touches.

namespace hs {

class IDamagable {
 public:
  virtual ~IDamagable() = default;
  // `damagedelt` is in hit points (20 from a zombie's strike, 18 from a sword, 100 from a bullet).
  virtual void Damage(float damagedelt) = 0;

 protected:
  IDamagable() = default;
  IDamagable(const IDamagable&) = default;
  IDamagable& operator=(const IDamagable&) = default;
};

}  // namespace hs
