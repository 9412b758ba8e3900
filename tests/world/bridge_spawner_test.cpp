// The bridge spawner's five-second schedule in live play, its latch across runs, and the frame
// rhythm it relies on.

#include <gtest/gtest.h>

#include <set>

#include "world/world_fixture.hpp"

namespace hs::test {
namespace {

constexpr Vector3 kLanding{0, 1.8f, 0};

class BridgeTest : public WorldTest {
 protected:
  // Run clock readings of the frames in which a bridge zombie appeared.
  std::vector<float> releases;
  std::set<const Zombie*> known;

  void Watch() {
    for (Zombie* zombie : Active<Zombie>()) {
      if (zombie->ZombieTarget() == kLanding && !zombie->TimeToPool() &&
          known.insert(zombie).second) {
        releases.push_back(world->getGameTime());
      }
    }
  }
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      runner.Step();
      Watch();
    }
  }
  void Forget() {
    releases.clear();
    known.clear();
  }
};

TEST_F(BridgeTest, FromTheMenuAZombieComesAtOnceThenEveryFiveSeconds) {
  Build({.spawns = {}, .withPlayer = false, .withBridge = true});
  runner.Step();
  world->StartGame();
  Play(119);  // the start delay: nothing yet
  EXPECT_TRUE(releases.empty());
  Play(11 * 60);
  ASSERT_EQ(releases.size(), 3u);
  constexpr float kFrame = 1.0f / 60.0f;
  EXPECT_NEAR(releases[0], kFrame, 1e-4f);
  // Each later one on the second frame of its whole second.
  EXPECT_NEAR(releases[1], 5.0f + kFrame, kFrame);
  EXPECT_NEAR(releases[2], 10.0f + kFrame, kFrame);

  // The released zombie walks from the spawner to its landing point.
  const Zombie* first = *known.begin();
  EXPECT_EQ(first->ZombieTarget(), kLanding);
  EXPECT_EQ(first->Object().Parent(), bridge->Object().Parent());
}

TEST_F(BridgeTest, AfterAGameOverTheFirstReleaseComesOneFrameLater) {
  Build({.spawns = {}, .withPlayer = false, .withBridge = true});
  StartRun();
  Play(30);
  world->UIGameContinueFailed();
  Play(5);
  EXPECT_TRUE(bridge->SpawnedBridgeWave());
  EXPECT_EQ(bridge->NextSpawnTime(), 0);

  world->StartGame();
  Forget();
  ASSERT_TRUE(RunUntil([this] {
    Watch();
    return world->GameState() == State::GamePlaying;
  }));
  Play(6 * 60);
  ASSERT_EQ(releases.size(), 2u);
  constexpr float kFrame = 1.0f / 60.0f;
  EXPECT_NEAR(releases[0], 2 * kFrame, 1e-4f);
  EXPECT_NEAR(releases[1], 5.0f + kFrame, kFrame);
}

TEST_F(BridgeTest, LongFramesStillReleaseOnScheduleThanksToTheDeltaCap) {
  Build({.spawns = {}, .withPlayer = false, .withBridge = true});
  engine.SetFixedStep(0.0);
  runner.Step(0.1);
  world->StartGame();
  // Whole real seconds per frame: the game sees a third of a second each time.
  for (int i = 0; i < 10 && world->GameState() != State::GamePlaying; ++i) runner.Step(1.0);
  ASSERT_EQ(world->GameState(), State::GamePlaying);
  for (int i = 0; i < 36; ++i) {
    runner.Step(1.0);
    Watch();
  }
  // 12 s of play: releases at about 0, 5 and 10 s.
  EXPECT_EQ(releases.size(), 3u);
}

TEST_F(BridgeTest, NothingIsCountedOrReleasedOutsideLivePlay) {
  Build({.spawns = {}, .withPlayer = false, .withBridge = true});
  runner.Step();
  Play(600);
  EXPECT_TRUE(releases.empty());
  EXPECT_EQ(bridge->SpawnTimmer(), 0.0f);
  world->StartGame();
  Play(60);
  EXPECT_TRUE(releases.empty());
  EXPECT_EQ(bridge->SpawnTimmer(), 0.0f);
  world->ClearGame();
  Play(2);
  EXPECT_EQ(bridge->NextSpawnTime(), 0);
}

TEST_F(BridgeTest, AMissingLandingPointIsLoggedOnceAndTheScheduleGoesOn) {
  Build({.spawns = {}, .withPlayer = false});
  SceneObject& object = engine.CreateObject("Bare Bridge");
  BridgeSpawner& bare = object.AddComponent<BridgeSpawner>();
  StartRun();
  Play(6 * 60);
  EXPECT_EQ(ActiveZombies(), 0);
  EXPECT_EQ(bare.NextSpawnTime(), 10);
  int mentions = 0;
  for (const auto& line : log.lines)
    mentions += line.text.find("no dockTargetPos") != std::string::npos;
  EXPECT_EQ(mentions, 1);
}

TEST_F(BridgeTest, TheSpawnRateIsAtLeastOneSecond) {
  Build({.spawns = {}, .withPlayer = false, .withBridge = true});
  runner.Step();
  EXPECT_EQ(bridge->SpawnRate(), 5);
  bridge->SetSpawnRate(3);
  EXPECT_EQ(bridge->SpawnRate(), 3);
  bridge->SetSpawnRate(0);
  EXPECT_EQ(bridge->SpawnRate(), 1);
  EXPECT_TRUE(Logged("would release every frame"));
}

}  // namespace
}  // namespace hs::test
