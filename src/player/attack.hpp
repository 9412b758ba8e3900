#pragma once
// The hit-box on every weapon and bullet; its object also carries a 2D trigger collider. Only
// the beginning of a contact counts:
//
//   hit-box belongs to            touches      damage                    afterwards
//   an object carrying a Bullet   a zombie     100                       stays live
//   anything else                 a zombie     18                        stays live
//   anything but a bullet         the player   20, sound ZombieHit       not live
//   a bullet                      the player   none                      unchanged
//
// "Touches a zombie / the player" means the other collider's object carries a Zombie / the
// PlayerController and some IDamagable; an object without an IDamagable is never hurt.
// A hit-box never hurts the root object it belongs to (a zombie's weapon sits under that
// zombie, the player's sword under the player), whatever the layers let meet.

#include "host/core/component.hpp"

namespace hs {

class IDamagable;

class Attack : public Component {
 public:
  static constexpr float kBulletDamage = 100.0f;
  static constexpr float kMeleeDamage = 18.0f;
  static constexpr float kZombieStrikeDamage = 20.0f;

  Attack() = default;
  explicit Attack(bool attackIsLive) : _attackIsLive(attackIsLive) {}

  void ATTACK() { _attackIsLive = true; }
  void DONTATTACK() { _attackIsLive = false; }
  bool IsLive() const { return _attackIsLive; }

  void OnTriggerEnter2D(Collider2D& other) override;

  // The first IDamagable among the object's components, or null.
  static IDamagable* FindDamagable(const SceneObject& object);

 private:
  bool _attackIsLive = true;
};

}  // namespace hs
