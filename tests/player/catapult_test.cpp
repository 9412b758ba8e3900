// The catapult fires from its button at any time, and by itself while a player whose launch
// flag is set stands in its trigger.

#include "player/catapult.hpp"

#include <gtest/gtest.h>

#include "host/animation/animator.hpp"
#include "player/catapult_animator.hpp"
#include "world/actors_fixture.hpp"

namespace hs::test {
namespace {

class CatapultTest : public ActorsTest {
 protected:
  CatapultTest() {
    Engine::BuildScope scope(engine);
    SceneObject& object = engine.CreateObject("Catapult");
    object.SetPosition({5, 1, 0});
    anim = &object.AddComponent<Animator>(CatapultAnimator::Shared());
    catapult = &object.AddComponent<Catapolt>();
    object.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {2, 2}, .isTrigger = true});
  }

  // Frames on which a throw starts during `seconds`.
  int ThrowsDuring(float seconds) {
    int throws = 0;
    bool throwing = anim->IsInState("Throw");
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      runner.Step();
      if (!throwing && anim->IsInState("Throw")) ++throws;
      throwing = anim->IsInState("Throw");
    }
    return throws;
  }

  Animator* anim = nullptr;
  Catapolt* catapult = nullptr;
};

TEST_F(CatapultTest, TheButtonFiresItWhereverThePlayerIs) {
  ASSERT_NE(CatapultAnimator::Shared(), nullptr);
  GoLive();
  runner.Step();
  EXPECT_TRUE(anim->IsInState("Loaded"));
  player->fireCatapolt();
  EXPECT_EQ(ThrowsDuring(1.0f), 1);
  EXPECT_TRUE(anim->IsInState("Loaded")) << "back once the throw is over";
}

TEST_F(CatapultTest, StandingAtItFiresOnlyWithTheLaunchFlag) {
  GoLive();
  player->Object().SetPosition({5, 1, 0});
  EXPECT_EQ(ThrowsDuring(1.0f), 0);
  player->SetLaunchCatapult(true);
  player->Object().SetPosition({5, 1, 0});
  EXPECT_EQ(ThrowsDuring(0.1f), 1);
  // Every contact step fires it again, so one throw follows another while the player stays.
  Run(1.0f);
  EXPECT_TRUE(anim->IsInState("Throw"));
  player->SetLaunchCatapult(false);
  // The throw under way ends, and the one fired during it follows (a kept trigger).
  Run(2.0f * CatapultAnimator::kThrowLength + 0.1f);
  EXPECT_TRUE(anim->IsInState("Loaded"));
  EXPECT_EQ(ThrowsDuring(1.0f), 0);
}

}  // namespace
}  // namespace hs::test
