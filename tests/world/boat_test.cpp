// Boats: launch by destination, mirroring, loading zombies, arrival and the return at game over.

#include <gtest/gtest.h>

#include "world/world_fixture.hpp"

namespace hs::test {
namespace {

// Each test builds a world without a player or scheduled spawns, starts a run, and launches one
// wave by hand through spawnBoatWave, so the boat under test is the one active. The wave type
// picks the destination marker: index 0 for Single_Right, 1 for Single_Left, 2 for Single_Top.
// Time then advances by stepping the runner, and position, arrival flag and zombie count are read
// from the boat. The pointer to the boat stays usable after it goes back to its pool, which the
// reuse and game-over tests rely on.
class BoatTest : public WorldTest {
 protected:
  // Null means none or several, so the null check after a launch also proves that the wave sent
  // exactly one boat.
  Boat* OnlyBoat() {
    auto boats = Active<Boat>();
    return boats.size() == 1 ? boats[0] : nullptr;
  }
};

TEST_F(BoatTest, ABoatForTheRightMarkerIsMirroredLoadedAndSailsToIt) {
  Build({.spawns = {}, .withPlayer = false});
  StartRun();
  world->spawnBoatWave(WaveType::Single_Right);
  Boat* boat = OnlyBoat();
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->Object().Parent(), &world->Object());
  EXPECT_EQ(boat->Object().Position(), (Vector3{24, -1.84f, 0}));
  EXPECT_EQ(boat->Object().LocalScale(), (Vector3{-1, 1, 0}));
  EXPECT_EQ(boat->getDestinationTarget(), 0);
  EXPECT_EQ(boat->BoatWaveType(), WaveType::Single_Right);
  // Fatal on a mismatch, because the loop below indexes three zombies.
  ASSERT_EQ(boat->ZombieCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(boat->ZombieAt(i)->Object().Parent(), &boat->Object());

  RunSeconds(1.0);
  // At 3 units per second, 24 - 3 = 21; the tolerance is one frame of travel, 3 / 60 = 0.05.
  EXPECT_NEAR(boat->Object().Position().x, 21.0f, 0.05f);
  EXPECT_NEAR(boat->Object().Position().y, -1.84f, 1e-3f);
  EXPECT_FALSE(boat->getArrived());
  // 24 -> 6.99: a little under 5.7 s.
  RunSeconds(4.8);
  EXPECT_TRUE(boat->getArrived());
  EXPECT_EQ(boat->ZombieCount(), 3);
}

TEST_F(BoatTest, ABoatTakenFromThePoolAgainForMarkerZeroIsMirroredAgain) {
  Build({.spawns = {}, .withPlayer = false});
  StartRun();
  world->spawnBoatWave(WaveType::Single_Right);
  Boat* boat = OnlyBoat();
  ASSERT_NE(boat, nullptr);
  pools->ReturnPooledObject(PoolType::Boat, boat->Object());
  // The container's first child is the next boat; bring this one to the front.
  boat->Object().SetAsFirstSibling();
  world->spawnBoatWave(WaveType::Single_Right);
  // The scale check means something only if this is the same object: its x sign is flipped from
  // the -1 left by the first trip, giving 1.
  EXPECT_EQ(OnlyBoat(), boat);
  EXPECT_EQ(boat->Object().LocalScale(), (Vector3{1, 1, 0}));
}

TEST_F(BoatTest, ABoatForTheLeftMarkerLoadsItsZombiesOnArrival) {
  Build({.spawns = {}, .withPlayer = false});
  StartRun();
  world->spawnBoatWave(WaveType::Single_Left);
  Boat* boat = OnlyBoat();
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->Object().LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(boat->ZombieCount(), 0);
  ASSERT_TRUE(RunUntil([&] { return boat->getArrived(); }, 10 * 60));
  // -24 -> -6.99 at 3 units per second.
  EXPECT_NEAR(world->getGameTime() - 2.0f / 60.0f, 17.0f / 3.0f, 0.1f);
  // Loading may follow the arrival flag by a frame, so the count is read after one more step.
  runner.Step();
  EXPECT_EQ(boat->ZombieCount(), 3);
  RunSeconds(1.0);
  EXPECT_EQ(boat->ZombieCount(), 3);  // loaded once
}

TEST_F(BoatTest, AMarkerWhoseWholeXIsZeroIsNeverReached) {
  Build({.spawns = {},
         .withPlayer = false,
         .boatTargets = {{6, -1.84f}, {0.5f, -1.84f}, {-6, 4.5f}}});
  StartRun();
  world->spawnBoatWave(WaveType::Single_Left);
  Boat* boat = OnlyBoat();
  ASSERT_NE(boat, nullptr);
  // From -24 to 0.5 takes about 8.2 s at 3 units per second, so 12 s leaves ample time to arrive.
  RunSeconds(12.0);
  EXPECT_NEAR(boat->Object().Position().x, 0.5f, 0.1f);
  EXPECT_FALSE(boat->getArrived());
  EXPECT_EQ(boat->ZombieCount(), 0);
}

TEST_F(BoatTest, ABoatStartingOnItsMarkerStaysPutWithoutNaN) {
  Build(
      {.spawns = {}, .withPlayer = false, .boatTargets = {{6, -1.84f}, {-24, -1.84f}, {-6, 4.5f}}});
  StartRun();
  world->spawnBoatWave(WaveType::Single_Left);
  Boat* boat = OnlyBoat();
  ASSERT_NE(boat, nullptr);
  RunSeconds(0.5);
  // Normalising a zero-length path would give NaN, and NaN never compares equal, so this check
  // would catch it.
  EXPECT_EQ(boat->Object().Position(), (Vector3{-24, -1.84f, 0}));
  EXPECT_TRUE(boat->getArrived());
  EXPECT_EQ(boat->ZombieCount(), 3);
}

TEST_F(BoatTest, ATopWaveIsDrawnBehindAndEveryBoatLeavesAtGameOver) {
  Build({.spawns = {}, .withPlayer = false});
  StartRun();
  world->spawnBoatWave(WaveType::Single_Top);
  Boat* boat = OnlyBoat();
  ASSERT_NE(boat, nullptr);
  EXPECT_EQ(boat->Object().GetComponent<SpriteRenderer>()->SortingOrder(), 0);
  EXPECT_EQ(boat->ZombieCount(), 3);
  RunSeconds(0.5);
  world->UIGameContinueFailed();
  runner.Step();
  EXPECT_TRUE(Active<Boat>().empty());
  // Being inactive is not enough: the boat must also hang under its pool's container again.
  EXPECT_EQ(boat->Object().Parent(), pools->FindPool(PoolType::Boat)->ContainerTransform.Get());
}

TEST_F(BoatTest, MissingDestinationMarkersAreLoggedAndTheBoatWaits) {
  // With a single marker, index 2 for the top wave does not exist.
  Build({.spawns = {}, .withPlayer = false, .boatTargets = {{6, -1.84f}}});
  StartRun();
  world->spawnBoatWave(WaveType::Single_Top);
  Boat* boat = OnlyBoat();
  ASSERT_NE(boat, nullptr);
  RunSeconds(1.0);
  EXPECT_EQ(boat->Object().Position(), (Vector3{-20, 6, 0}));
  int mentions = 0;
  for (const auto& line : log.lines)
    mentions += line.text.find("no BoatTarget 2") != std::string::npos;
  // One second of frames passes without a marker, yet the message may appear only once.
  EXPECT_EQ(mentions, 1);
  boat->removeZombie(7);  // out of range: ignored
  boat->removeZombie(0);
  EXPECT_EQ(boat->ZombieCount(), 2);
}

}  // namespace
}  // namespace hs::test
