/*
 * Describes the zombie's state machine as plain data and turns it into a controller that animators
 * can run. Both entry points start from the same description: one builds against a sprite library
 * the caller supplies, the other goes through a cache kept for the whole program. Control flows
 * both ways, as parameters choose the state while clip events call back into the Zombie found
 * among the animator's parents.
 */
#include "world/zombie_animator.hpp"

#include "host/animation/animator_controller.hpp"
#include "host/services/sprite.hpp"
#include "world/stop_attacking.hpp"
#include "world/zombie.hpp"

namespace hs {

namespace {

using Type = AnimatorController::ParameterType;
using If = AnimatorController::ConditionMode;

// States and parameters are linked by name only, so a renamed one must change in every transition
// too; the compiler won't notice a mismatch.
AnimatorController::Description ZombieDescription() {
  // Death closes the weapon window at time 0 because it can cut an attack short: a zombie dying
  // 0.1 s into the clip has passed the opening at 0.08 but will never reach the closing at 0.24.
  // Exit time 1.0 means the whole clip, so Attack is left after 0.36 s, 0.04 s before the next
  // strike can come.
  return {
      .parameters =
          {{"Walk"}, {"Attacking"}, {"Died"}, {"Attack", Type::Trigger}, {"idle", Type::Trigger}},
      .states =
          {{.name = "Idle",
            .length = ZombieAnimator::kIdleLength,
            .frames = {"zombie_idle_0", "zombie_idle_1"}},
           {.name = "Walk",
            .length = ZombieAnimator::kWalkLength,
            .frames = {"zombie_walk_0", "zombie_walk_1", "zombie_walk_2", "zombie_walk_3"}},
           {.name = "Attack",
            .length = ZombieAnimator::kAttackLength,
            .loop = false,
            .frames = {"zombie_attack_0", "zombie_attack_1", "zombie_attack_2"},
            .events = {{.time = ZombieAnimator::kWeaponWindowOpen,
                        .name = "WeaponWindowOpen",
                        .call = AnimatorController::CallInParents(&Zombie::WeaponWindowOpen)},
                       {.time = ZombieAnimator::kWeaponWindowClose,
                        .name = "WeaponWindowClose",
                        .call = AnimatorController::CallInParents(&Zombie::WeaponWindowClose)}},
            .behaviours = {std::make_shared<StopAttacking>()}},
           {.name = "Death",
            .length = ZombieAnimator::kDeathLength,
            .loop = false,
            .frames = {"zombie_death_0", "zombie_death_1", "zombie_death_2", "zombie_death_3"},
            .events = {{.time = 0.0f,
                        .name = "WeaponWindowClose",
                        .call = AnimatorController::CallInParents(&Zombie::WeaponWindowClose)},
                       {.time = ZombieAnimator::kDeathLength,
                        .name = "PoolZombie",
                        .call = AnimatorController::CallInParents(&Zombie::PoolZombie)}}}},
      // Any-state transitions are checked first, in this order: death wins over everything.
      .transitions = {{.from = "", .to = "Death", .conditions = {{"Died", If::IsTrue}}},
                      {.from = "",
                       .to = "Idle",
                       .conditions = {{"idle", If::Triggered}, {"Died", If::IsFalse}},
                       .canTransitionToSelf = true},
                      {.from = "Idle", .to = "Attack", .conditions = {{"Attack", If::Triggered}}},
                      {.from = "Walk", .to = "Attack", .conditions = {{"Attack", If::Triggered}}},
                      {.from = "Idle", .to = "Walk", .conditions = {{"Walk", If::IsTrue}}},
                      {.from = "Walk", .to = "Idle", .conditions = {{"Walk", If::IsFalse}}},
                      {.from = "Attack", .to = "Idle", .exitTime = 1.0f}},
      .defaultState = "Idle",
  };
}

}  // namespace

Result<std::shared_ptr<const AnimatorController>> ZombieAnimator::Build(
    const SpriteLibrary& sprites) {
  return AnimatorController::Build(ZombieDescription(), sprites);
}

std::shared_ptr<const AnimatorController> ZombieAnimator::Shared() {
  // One cache for all callers, created on the first call and kept between calls.
  static AnimatorController::SharedCache cache;
  // Passes the function itself, not its result, leaving it to the cache when to make the
  // description.
  return AnimatorController::BuildShared(cache, "ZombieAnimator", ZombieDescription);
}

}  // namespace hs
