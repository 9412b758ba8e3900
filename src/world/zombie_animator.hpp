#pragma once
// The zombie's animator state machine, shared by every zombie.
//
//   Idle   loop       zombie_idle_0..1
//   Walk   loop       zombie_walk_0..3
//   Attack once       zombie_attack_0..2, carries StopAttacking; the weapon trigger is on
//                     from kWeaponWindowOpen to kWeaponWindowClose seconds into the clip
//   Death  once       zombie_death_0..3; closes the weapon window on entry, calls
//                     Zombie::PoolZombie when it ends
//
// Parameters: bools "Walk", "Attacking", "Died"; triggers "Attack", "idle".
// Transitions: any -> Death while "Died"; any -> Idle on "idle" unless dead; Idle/Walk ->
// Attack on "Attack"; Idle <-> Walk by "Walk"; Attack -> Idle when its clip ends.
//
// The attack clip is shorter than the zombie's 0.4 s wind-up, so each strike plays a whole clip
// and opens the weapon window once.

#include <memory>

#include "util/result.hpp"

namespace hs {

class AnimatorController;
class SpriteLibrary;

class ZombieAnimator {
 public:
  static constexpr float kIdleLength = 0.8f;          // seconds
  static constexpr float kWalkLength = 0.6f;          // seconds
  static constexpr float kAttackLength = 0.36f;       // seconds, below the 0.4 s wind-up
  static constexpr float kWeaponWindowOpen = 0.08f;   // seconds into the attack clip
  static constexpr float kWeaponWindowClose = 0.24f;  // seconds into the attack clip
  static constexpr float kDeathLength = 0.8f;         // seconds

  // Built once per sprite library; the frames must be loaded. An error names what is missing.
  static Result<std::shared_ptr<const AnimatorController>> Build(const SpriteLibrary& sprites);
  // The shared library's controller, built on first use; null while its frames are not loaded
  // (the first failure is logged).
  static std::shared_ptr<const AnimatorController> Shared();
};

}  // namespace hs
