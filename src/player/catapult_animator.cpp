#include "player/catapult_animator.hpp"

#include <utility>

#include "host/animator_controller.hpp"
#include "host/log_stream.hpp"
#include "host/sprite.hpp"

namespace hs {

namespace {

using Type = AnimatorController::ParameterType;
using If = AnimatorController::ConditionMode;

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
  // Retried until the sprites are there; the failure is told once.
  static std::shared_ptr<const AnimatorController> shared;
  static bool told = false;
  if (shared == nullptr) {
    auto built = Build(SpriteLibrary::Shared());
    if (built) {
      shared = std::move(built).Value();
    } else if (!told) {
      told = true;
      LogStream::LogError("CatapultAnimator: " + built.Message());
    }
  }
  return shared;
}

}  // namespace hs
