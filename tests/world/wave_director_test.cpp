// The kill-driven difficulty ramp and the spawn operations of the world.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "world/world_fixture.hpp"

namespace hs::test {
namespace {

// Zombies on the field that are not on their way back to the pool.
int Living(const std::vector<Zombie*>& zombies) {
  // A killed zombie can stay active while it waits to be pooled, so counting active objects alone
  // would give too many.
  return static_cast<int>(
      std::count_if(zombies.begin(), zombies.end(), [](Zombie* z) { return !z->TimeToPool(); }));
}

TEST_F(WorldTest, AFreshRunRampsUpOverFiveLevelUpsThenReplacesEachDeath) {
  Build();
  StartRun();
  ASSERT_EQ(ActiveZombies(), 1);

  // `sent` is how many zombies the kill brings onto the field, and `level` is the difficulty right
  // after it.
  struct Step {
    int sent;
    int level;
  };
  // One row per kill, in order.
  const std::vector<Step> ramp = {
      {2, 2},                          // level 1: one death
      {0, 2}, {3, 3},                  // level 2: two
      {0, 3}, {0, 3}, {4, 4},          // level 3: three
      {0, 4}, {0, 4}, {0, 4}, {4, 5},  // level 4: four
      {0, 5}, {0, 5}, {0, 5}, {4, 6},  // level 5: four
      {1, 6}, {1, 6}, {1, 6}, {1, 6},  // level 6: one for every death
  };
  int kills = 0;
  for (const Step& step : ramp) {
    SCOPED_TRACE(kills + 1);
    // Fetched again for every kill, because the previous one may have added zombies and left its
    // victim waiting for the pool.
    std::vector<Zombie*> zombies = Active<Zombie>();
    const int livingBefore = Living(zombies);
    auto victim =
        std::find_if(zombies.begin(), zombies.end(), [](Zombie* z) { return !z->TimeToPool(); });
    ASSERT_NE(victim, zombies.end());
    (*victim)->PoolZombie();
    ++kills;
    // The living count goes 1, then 2 after the first kill (1 - 1 + 2), then 1, then 3 (1 - 1 +
    // 3). From level 6 on it holds at 4, since each death sends exactly one replacement.
    EXPECT_EQ(Living(Active<Zombie>()), livingBefore - 1 + step.sent);
    EXPECT_EQ(world->LevelOfDifficulty(), step.level);
    EXPECT_EQ(Score(), kills);
  }
}

TEST_F(WorldTest, FourZombiesOfOneCallUseFourDistinctSpawnPointsWithTheirOwnTargets) {
  Build();
  runner.Step();
  // Repeated so that a shared spawn point that turns up only on some calls has more chances to
  // show. The field is cleared each round so that only the newest four are examined.
  for (int round = 0; round < 5; ++round) {
    SCOPED_TRACE(round);
    world->ClearAllZombies();
    world->SpawnSomeZombies(4);
    std::vector<Zombie*> zombies = Active<Zombie>();
    ASSERT_EQ(zombies.size(), 4u);
    std::set<std::pair<float, float>> starts;
    for (Zombie* zombie : zombies) {
      const Vector3 at = zombie->Object().Position();
      starts.insert({at.x, at.y});
      // Positions are compared exactly, which works because no frame runs between the spawn and
      // this check, so no zombie has started walking.
      auto pair = std::find_if(kHarbourSpawns.begin(), kHarbourSpawns.end(),
                               [&](const SpawnPair& p) { return p.spawn == at; });
      ASSERT_NE(pair, kHarbourSpawns.end());
      EXPECT_EQ(zombie->ZombieTarget(), pair->target);
      EXPECT_EQ(zombie->ZcurrentState(), Zombie::ZombieState::LeaveShip);
      EXPECT_EQ(zombie->CurrentZombieType(), Zombie::ZombieType::Zsmall);
      EXPECT_EQ(zombie->Health(), 60.0f);
      EXPECT_EQ(zombie->Object().Parent(), world->Object().Parent());
    }
    // A set drops duplicates, so two zombies on one spot would leave fewer than four entries.
    EXPECT_EQ(starts.size(), 4u);
  }
}

TEST_F(WorldTest, ShortOrBrokenMarkerListsSpawnWhatTheyCanAndSayWhy) {
  Build({.spawns = {kHarbourSpawns[0], kHarbourSpawns[1], kHarbourSpawns[2]}});
  runner.Step();
  world->SpawnSomeZombies(4);
  EXPECT_EQ(ActiveZombies(), 3);
  EXPECT_TRUE(Logged("asked for 4 zombies but only 3 spawn points"));

  // A marker that went away is skipped, as is a spawn point without its target.
  world->ClearAllZombies();
  // The edits are made on a local config and take effect through Configure. Spawn 0 loses its
  // marker and spawn 2 loses its target, as the target list is now one shorter than the spawn
  // list.
  WorldController::Config config = world->GetConfig();
  config.spawnLocationList[0].Get()->Destroy();
  config.initialTargetList.pop_back();
  world->Configure(config);
  world->SpawnSomeZombies(2);
  std::vector<Zombie*> zombies = Active<Zombie>();
  // Two were asked for and three list entries remain, but only index 1 still has both halves of
  // its pair.
  ASSERT_EQ(zombies.size(), 1u);
  EXPECT_EQ(zombies[0]->Object().Position(), kHarbourSpawns[1].spawn);

  world->Configure({});
  world->ClearAllZombies();
  world->SpawnSomeZombies(1);
  EXPECT_EQ(ActiveZombies(), 0);
  EXPECT_TRUE(Logged("only 0 spawn points"));
}

TEST_F(WorldTest, APoolThatYieldsNothingSkipsTheSpawn) {
  Build({.zombiesCanGrow = false});
  runner.Step();
  // 28 asked of a pool of 24 that may not grow.
  for (int i = 0; i < 7; ++i) world->SpawnSomeZombies(4);
  // Six calls of four empty the pool, and the seventh must add nothing rather than fail.
  EXPECT_EQ(ActiveZombies(), 24);
  EXPECT_TRUE(Logged("may not grow"));
}

TEST_F(WorldTest, ACoinLandsWhereItWasDroppedUnderTheWorld) {
  Build();
  runner.Step();
  world->spawnCoin({2.5f, -1, 0});
  auto coins = Active<Coin>();
  ASSERT_EQ(coins.size(), 1u);
  EXPECT_EQ(coins[0]->Object().Position(), (Vector3{2.5f, -1, 0}));
  EXPECT_EQ(coins[0]->Object().Parent(), &world->Object());
}

}  // namespace
}  // namespace hs::test
