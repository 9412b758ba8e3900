/*
 * Describes the catapult's two states as data and has AnimatorController build them, either
 * against a given sprite library or through one cache shared by all callers of Shared().
 */
#include "player/catapult_animator.hpp"

#include "host/animation/animator_controller.hpp"
#include "host/services/sprite.hpp"

namespace hs {

namespace {

using Type = AnimatorController::ParameterType;
using If = AnimatorController::ConditionMode;

// "Loaded" leaves only on the trigger. "Throw" has no condition and does not loop: it leaves by
// exitTime 1, after its full 0.45 s.
AnimatorController::Description CatapultDescription() {
  return {
      .parameters = {{"Fire", Type::Trigger}},
      .states = {{.name = "Loaded", .length = 1.0f, .frames = {"catapult_0"}},
                 {.name = "Throw",
                  .length = CatapultAnimator::kThrowLength,
                  .loop = false,
                  .frames = {"catapult_1", "catapult_2", "catapult_3"}}},
      .transitions = {{.from = "Loaded", .to = "Throw", .conditions = {{"Fire", If::Triggered}}},
                      {.from = "Throw", .to = "Loaded", .exitTime = 1.0f}},
      .defaultState = "Loaded",
  };
}

}  // namespace

Result<std::shared_ptr<const AnimatorController>> CatapultAnimator::Build(
    const SpriteLibrary& sprites) {
  return AnimatorController::Build(CatapultDescription(), sprites);
}

std::shared_ptr<const AnimatorController> CatapultAnimator::Shared() {
  // A function-local static, so every call uses the same cache.
  static AnimatorController::SharedCache cache;
  return AnimatorController::BuildShared(cache, "CatapultAnimator", CatapultDescription);
}

}  // namespace hs
