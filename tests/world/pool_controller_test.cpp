// Object and particle pools: building, handing out, growing, giving back.

#include <gtest/gtest.h>

#include "world/pool_fixture.hpp"

namespace hs::test {
namespace {

// Pools are described in a setup callback and built by MakePools, after which tests take, place
// and return objects directly. An object pool keeps its copies under a named container and hands
// out one that still hangs there; the caller must give it another parent and activate it, and
// returning undoes both. Particle pools work differently: their systems stay active, and one
// counts as free when it is not playing. Mistakes in setup or use are logged and answered with
// null or no effect, so the tests check the log as well as the result.
TEST_F(PoolTest, BuildsNamedContainersAndInactiveCopiesInEntryOrder) {
  PoolController& pools = MakePools([](PoolController& p) {
    p.AddPool(PoolType::Zombie, Data(PlainTemplate(), 3));
    p.AddPool(PoolType::Coin, Data(PlainTemplate(), 1));
    // This key has no name to print, so its number appears in the container and object names.
    p.AddParticlePool(PoolParticleType{7}, {.ObjectTemplate = SparkTemplate(), .Amount = 2});
  });
  SceneObject& root = pools.Object();
  ASSERT_EQ(root.ChildCount(), 3);
  EXPECT_EQ(root.GetChild(0)->Name(), "Zombie Container");
  EXPECT_EQ(root.GetChild(1)->Name(), "Coin Container");
  EXPECT_EQ(root.GetChild(2)->Name(), "7 Particle Container");

  SceneObject& zombies = *root.GetChild(0);
  ASSERT_EQ(zombies.ChildCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(zombies.GetChild(i)->Name(), "Pool Zombie (" + std::to_string(i) + ")");
    EXPECT_FALSE(zombies.GetChild(i)->ActiveSelf());
  }
  EXPECT_EQ(pools.FindPool(PoolType::Zombie)->PooledObjectList.size(), 3u);

  SceneObject& sparks = *root.GetChild(2);
  ASSERT_EQ(sparks.ChildCount(), 2);
  EXPECT_EQ(sparks.GetChild(1)->Name(), "Pool Particle System 7 (1)");
  EXPECT_TRUE(sparks.GetChild(1)->ActiveSelf());  // active but silent
  const PoolParticleData& data = *pools.FindParticlePool(PoolParticleType{7});
  ASSERT_EQ(data.ParticleSystemList.size(), 2u);
  // The systems are active from the start, so playing on activation would set them off as soon as
  // they were built.
  EXPECT_FALSE(data.ParticleSystemList[0]->GetSettings().playOnActivate);
  EXPECT_FALSE(data.ParticleSystemList[0]->IsPlaying());
}

TEST_F(PoolTest, HandsOutTheFirstFreeObjectAndGrowsOneAtATime) {
  PoolController& pools =
      MakePools([](PoolController& p) { p.AddPool(PoolType::Zombie, Data(PlainTemplate(), 0)); });
  SceneObject& field = engine.CreateObject("Field");

  // The pool was built with amount 0, so this request has to create the object.
  SceneObject* first = pools.GetPooledObject(PoolType::Zombie);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "Pool Zombie (0)");
  EXPECT_FALSE(first->ActiveSelf());
  // Not attached elsewhere yet: the same object again.
  EXPECT_EQ(pools.GetPooledObject(PoolType::Zombie), first);

  // A new parent is what takes the object out of the pool; without it, the next request would
  // return it again.
  first->SetParent(&field);
  first->SetActive(true);
  SceneObject* second = pools.GetPooledObject(PoolType::Zombie);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(second->Name(), "Pool Zombie (1)");
  // The grown object joins the pool's list, so it can be returned and reused like the others.
  EXPECT_EQ(pools.FindPool(PoolType::Zombie)->PooledObjectList.size(), 2u);

  pools.ReturnPooledObject(PoolType::Zombie, *first);
  EXPECT_FALSE(first->ActiveSelf());
  EXPECT_EQ(first->Parent(), pools.FindPool(PoolType::Zombie)->ContainerTransform.Get());
}

TEST_F(PoolTest, APoolThatMayNotGrowYieldsNothingOnceEveryObjectIsInUse) {
  PoolController& pools = MakePools(
      [](PoolController& p) { p.AddPool(PoolType::Bullet, Data(PlainTemplate(), 1, false)); });
  SceneObject& field = engine.CreateObject("Field");
  SceneObject* only = pools.GetPooledObject(PoolType::Bullet);
  ASSERT_NE(only, nullptr);
  // Never activated, yet it counts as in use, because the pool goes by the parent and not by the
  // active flag.
  only->SetParent(&field);
  EXPECT_EQ(pools.GetPooledObject(PoolType::Bullet), nullptr);
  EXPECT_TRUE(Logged("may not grow"));
}

TEST_F(PoolTest, ReturnAllGivesBackOnlyWhatIsActiveInTheScene) {
  PoolController& pools = MakePools([](PoolController& p) {
    p.AddPool(PoolType::Zombie, Data(PlainTemplate(), 3));
    p.AddPool(PoolType::IngameCoin, Data(PlainTemplate(), 2));
  });
  SceneObject& field = engine.CreateObject("Field");
  SceneObject& stash = engine.CreateObject("Stash");
  std::vector<SceneObject*> taken;
  for (PoolType type :
       {PoolType::Zombie, PoolType::Zombie, PoolType::Zombie, PoolType::IngameCoin}) {
    SceneObject* object = pools.GetPooledObject(type);
    // Has to happen before the next request in the loop, or the three zombie requests would yield
    // one object three times.
    object->SetParent(&field);
    object->SetActive(true);
    taken.push_back(object);
  }
  // One zombie sits inactive outside the pool: a return-all leaves it alone.
  taken[1]->SetParent(&stash);
  taken[1]->SetActive(false);

  pools.ReturnAllPooledObjects();

  const SceneObject* zombieContainer = pools.FindPool(PoolType::Zombie)->ContainerTransform.Get();
  const SceneObject* coinContainer = pools.FindPool(PoolType::IngameCoin)->ContainerTransform.Get();
  EXPECT_EQ(taken[0]->Parent(), zombieContainer);
  EXPECT_EQ(taken[2]->Parent(), zombieContainer);
  EXPECT_EQ(taken[3]->Parent(), coinContainer);
  // Being inactive, this zombie was skipped and stays where it was put.
  EXPECT_EQ(taken[1]->Parent(), &stash);
  for (SceneObject* object : taken) EXPECT_FALSE(object->ActiveSelf());
  EXPECT_EQ(field.ChildCount(), 0);
  // The next request gets the container's first child.
  EXPECT_EQ(pools.GetPooledObject(PoolType::Zombie), zombieContainer->GetChild(0));
}

TEST_F(PoolTest, PoolsThatWereNeverSetUpAreLoggedAndAnswerNothing) {
  PoolController& pools =
      MakePools([](PoolController& p) { p.AddPool(PoolType::Zombie, Data(PlainTemplate(), 1)); });
  SceneObject& stray = engine.CreateObject("Stray");

  EXPECT_EQ(pools.GetPooledObject(PoolType::Boat), nullptr);
  EXPECT_TRUE(Logged("no pool for Boat"));
  pools.ReturnPooledObject(PoolType::Boat, stray);
  // With no pool to go to, the object is neither deactivated nor moved.
  EXPECT_TRUE(stray.ActiveSelf());
  EXPECT_EQ(stray.Parent(), nullptr);
  pools.ReturnAllPooledObjects(PoolType::WaterBackground);
  pools.PlayParticleSystemAtLocation(PoolParticleType{3}, {});
  EXPECT_TRUE(Logged("no particle pool for key 3"));
  // One error for each of the four calls: get, return, return-all and play.
  EXPECT_EQ(Errors(), 4);
}

TEST_F(PoolTest, ASecondEntryForOneTypeAndAMissingTemplateAreRefused) {
  PoolController& pools = MakePools([](PoolController& p) {
    p.AddPool(PoolType::Zombie, Data(PlainTemplate("First"), 1));
    p.AddPool(PoolType::Zombie, Data(PlainTemplate("Second"), 5));
    p.AddPool(PoolType::Coin, Data(Prefab{}, 2));
  });
  // The size tells which entry won: 1 from the first, where the second would have made 5.
  EXPECT_EQ(pools.FindPool(PoolType::Zombie)->PooledObjectList.size(), 1u);
  EXPECT_TRUE(Logged("a second pool for Zombie"));
  // A pool without a template has no objects and cannot make one on request.
  EXPECT_EQ(pools.GetPooledObject(PoolType::Coin), nullptr);
  EXPECT_TRUE(Logged("Coin pool has no template"));
}

TEST_F(PoolTest, ALaterControllerDestroysItselfBeforeBuildingAnyPool) {
  PoolController& first =
      MakePools([](PoolController& p) { p.AddPool(PoolType::Zombie, Data(PlainTemplate(), 1)); });
  PoolController& second =
      MakePools([](PoolController& p) { p.AddPool(PoolType::Zombie, Data(PlainTemplate(), 4)); });
  SceneObject& secondObject = second.Object();
  EXPECT_EQ(PoolController::Instance, &first);
  EXPECT_TRUE(secondObject.IsDestroyed());
  // No container was made, so the duplicate gave up before building its pool of four.
  EXPECT_EQ(secondObject.ChildCount(), 0);
  // The step gives the destruction time to complete; the duplicate's end must not clear or replace
  // Instance, which belongs to the first controller.
  runner.Step();
  EXPECT_EQ(PoolController::Instance, &first);
}

TEST_F(PoolTest, ParticlesPlayOnTheFirstIdleSystemAndThePoolGrowsWhenAllPlay) {
  const PoolParticleType hit{1};
  PoolController& pools = MakePools([&](PoolController& p) {
    p.AddParticlePool(hit, {.ObjectTemplate = SparkTemplate(), .Amount = 1, .CanGrow = false});
  });
  // The reference is kept across growth: the lists inside it get longer, and each check indexes
  // them afresh.
  const PoolParticleData& data = *pools.FindParticlePool(hit);

  pools.PlayParticleSystemAtLocation(hit, {2, 3, 0});
  ASSERT_EQ(data.ParticleSystemList.size(), 1u);
  EXPECT_TRUE(data.ParticleSystemList[0]->IsPlaying());
  EXPECT_EQ(data.ParticleTransformList[0]->Position(), (Vector3{2, 3, 0}));

  // Every system busy: a new one, whatever CanGrow says.
  pools.PlayParticleSystemAtLocation(hit, {-1, 0, 0});
  ASSERT_EQ(data.ParticleSystemList.size(), 2u);
  EXPECT_EQ(data.ParticleTransformList[1]->Name(), "Pool Particle System 1 (1)");
  EXPECT_EQ(data.ParticleTransformList[1]->Position(), (Vector3{-1, 0, 0}));
  EXPECT_TRUE(data.ParticleSystemList[1]->IsPlaying());

  runner.RunFrames(2);
  pools.ReturnEverything();
  for (const auto& system : data.ParticleSystemList) {
    // Stopping alone could leave live particles on screen, so both the playing state and the
    // particle count are checked.
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 0);
  }
  // Idle again: the first system is taken, no third one made.
  pools.PlayParticleSystemAtLocation(hit, {5, 5, 0});
  EXPECT_EQ(data.ParticleSystemList.size(), 2u);
  // The reused system moved from (2, 3, 0) to the new spot, which shows that it was the one taken.
  EXPECT_EQ(data.ParticleTransformList[0]->Position(), (Vector3{5, 5, 0}));
}

}  // namespace
}  // namespace hs::test
