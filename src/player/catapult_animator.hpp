#pragma once
// The catapult's animator state machine: "Loaded" (catapult_0) until the trigger "Fire", then
// "Throw" once through catapult_1..3 and back to "Loaded". A "Fire" during a throw is kept and
// throws again right after.

#include <memory>

#include "util/result.hpp"

namespace hs {

class AnimatorController;
class SpriteLibrary;

class CatapultAnimator {
 public:
  static constexpr float kThrowLength = 0.45f;  // seconds

  static Result<std::shared_ptr<const AnimatorController>> Build(const SpriteLibrary& sprites);
  // The shared library's controller, built on first use; null while its frames are not loaded
  // (the first failure is logged).
  static std::shared_ptr<const AnimatorController> Shared();
};

}  // namespace hs
