// The zombie's state machine on its own: the shipped frames build it, a strike plays one whole
// attack clip and clears "Attacking" as it leaves, death wins from every state.

#include "world/zombie_animator.hpp"

#include <gtest/gtest.h>

#include <string>

#include "host/animation/animation_system.hpp"
#include "host/animation/animator.hpp"
#include "host/animation/animator_controller.hpp"
#include "host/core/scene_object.hpp"
#include "host/services/sprite.hpp"
#include "host/core/headless_runner.hpp"
#include "support/shipped_sprites.hpp"

namespace hs {
namespace {

// Drives the zombie's animator alone, on a bare object in a headless engine, with no zombie, world
// or player. Each test sets parameters, steps frames and reads back the state name. The shipped
// sprites load once for the suite, before any fixture asks for the shared controller. If that
// controller is null, the animator stays null too, so tests assert on it before use.
class ZombieAnimatorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { testing::LoadShippedSprites(); }

  ZombieAnimatorTest() {
    controller = ZombieAnimator::Shared();
    if (controller != nullptr) {
      animator = &engine.CreateObject("Body").AddComponent<Animator>(controller);
    }
  }

  void Run(float seconds) {
    // Adding a half rounds to the nearest frame at 60 per second, so 0.1 s gives 6 frames even if
    // the float product lands just under 6.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    runner.RunFrames(frames);
  }

  // Declaration order matters: the engine reference comes from the runner and the animation system
  // is built on that engine, so both must follow it.
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  AnimationSystem animation{engine};
  std::shared_ptr<const AnimatorController> controller;
  Animator* animator = nullptr;
};

TEST_F(ZombieAnimatorTest, BuildsFromTheShippedFramesAndNamesAMissingOne) {
  ASSERT_NE(controller, nullptr);
  for (const char* state : {"Idle", "Walk", "Attack", "Death"}) {
    EXPECT_GE(controller->FindState(state), 0) << state;
  }
  for (const char* parameter : {"Walk", "Attacking", "Died", "Attack", "idle"}) {
    EXPECT_GE(controller->FindParameter(parameter), 0) << parameter;
  }
  // With no sprites at all, the build must fail and its message must name the first idle frame.
  auto empty = ZombieAnimator::Build(SpriteLibrary{});
  ASSERT_FALSE(empty.IsOk());
  EXPECT_NE(empty.Message().find("zombie_idle_0"), std::string::npos) << empty.Message();
}

TEST_F(ZombieAnimatorTest, WalkBoolMovesBetweenIdleAndWalk) {
  ASSERT_NE(animator, nullptr);
  runner.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  animator->SetBool("Walk", true);
  runner.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
  animator->SetBool("Walk", false);
  runner.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

TEST_F(ZombieAnimatorTest, AStrikePlaysTheAttackClipOnceAndClearsAttackingOnLeaving) {
  ASSERT_NE(animator, nullptr);
  // One whole clip per strike: the next strike comes 0.4 s later at the earliest.
  ASSERT_LT(ZombieAnimator::kAttackLength, 0.4f);
  animator->Play("Walk");
  // Walk off would by itself send this state to Idle, so reaching Attack shows that the trigger
  // wins when both exits are open.
  animator->SetBool("Walk", false);
  animator->SetTrigger("Attack");
  animator->SetBool("Attacking", true);
  runner.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Attack");
  // Stops about three frames short of the clip's length; the later 0.1 s, six frames, then carries
  // it past the end.
  Run(ZombieAnimator::kAttackLength - 0.05f);
  EXPECT_EQ(animator->CurrentStateName(), "Attack");
  EXPECT_TRUE(animator->GetBool("Attacking"));
  Run(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_FALSE(animator->GetBool("Attacking"));
}

TEST_F(ZombieAnimatorTest, DeathWinsFromEveryStateAndTheIdleTriggerDoesNotRaiseTheDead) {
  ASSERT_NE(animator, nullptr);
  for (const char* from : {"Idle", "Walk", "Attack"}) {
    // Play also takes the animator out of Death, where the previous pass left it.
    animator->Play(from);
    animator->SetBool("Attacking", std::string(from) == "Attack");
    animator->SetBool("Died", true);
    runner.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Death") << "from " << from;
    // Leaving the attack state by death clears the bool too.
    EXPECT_FALSE(animator->GetBool("Attacking")) << "from " << from;
    animator->SetTrigger("idle");
    runner.Step();
    EXPECT_EQ(animator->CurrentStateName(), "Death") << "from " << from;
    // Both parameters are cleared so that neither carries over into the next starting state.
    animator->ResetTrigger("idle");
    animator->SetBool("Died", false);
  }
}

TEST_F(ZombieAnimatorTest, TheIdleTriggerIsUsedUpAtOnceEvenInIdle) {
  ASSERT_NE(animator, nullptr);
  animator->SetTrigger("idle");
  runner.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  // Left over, it would knock the next walk back to Idle.
  animator->SetBool("Walk", true);
  // The first frame enters Walk; a leftover trigger would only show on the second.
  runner.RunFrames(2);
  EXPECT_EQ(animator->CurrentStateName(), "Walk");
}

}  // namespace
}  // namespace hs
