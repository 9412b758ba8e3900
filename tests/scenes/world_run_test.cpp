// The run through the registered "Game" scene with the shipped settings, prefabs and art, on
// the headless loop: the difficulty ramp from a fresh run with the four spawn points of each
// four-zombie wave, the bridge's schedule from the menu and after a game over, and a granted
// continue bringing the field alive again.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/core/engine.hpp"
#include "host/core/scene_object.hpp"
#include "player/player_controller.hpp"
#include "progression/game_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "progression/save_game_data.hpp"
#include "scenes/scene_registry.hpp"
#include "scenes/shipped_game_fixture.hpp"
#include "world/bridge_spawner.hpp"
#include "world/dock_target_pos.hpp"
#include "world/water_movement.hpp"
#include "world/world_controller.hpp"
#include "world/zombie.hpp"

namespace hs {
namespace {

using State = WorldController::GameStateType;
// One frame at 60 per second, the unit in which the bridge releases are expected and their
// tolerances given.
constexpr float kFrame = 1.0f / 60.0f;

class WorldRun : public test::ShippedGameTest {
 protected:
  void SetUp() override {
    OpenGame();
    world = WorldController::Instance;
    ASSERT_NE(world, nullptr);
    for (const ObjectHandle& marker : world->GetConfig().spawnLocationList) {
      spawnPoints.push_back(marker.Get()->Position());
    }
    for (const ObjectHandle& marker : world->GetConfig().initialTargetList) {
      landingTargets.push_back(marker.Get()->Position());
    }
    ASSERT_GE(spawnPoints.size(), 4u);
    ASSERT_GE(world->BridgeSpawnerCount(), 1);
    ASSERT_NE(world->GetBridgeSpawner(0)->BridgeTarget(), nullptr);
    bridgeLanding = world->GetBridgeSpawner(0)->BridgeTarget()->Object().Position();
  }

  // Compares x and y to within a thousandth and ignores z, so a difference in depth does not
  // matter.
  static bool Near(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
  }
  bool IsLanding(Vector3 target) const {
    return std::any_of(landingTargets.begin(), landingTargets.end(),
                       [&](Vector3 t) { return Near(target, t); });
  }
  // The target tells the two kinds of zombie apart: those from the bridge head for its landing
  // point, the wave zombies for one in landingTargets.
  bool IsBridgeLanding(Vector3 target) const { return Near(target, bridgeLanding); }
  std::vector<Zombie*> Living() const {
    std::vector<Zombie*> out;
    for (Zombie* z : engine.FindObjectsOfType<Zombie>()) {
      // Skips zombies that are dead or waiting to return to the pool, since such objects can still
      // be found in the scene.
      if (!z->TimeToPool() && z->ZcurrentState() != Zombie::ZombieState::Dead) out.push_back(z);
    }
    return out;
  }
  // The world's own zombies (they head for a landing target) that are alive.
  std::vector<Zombie*> LivingWaveZombies() const {
    std::vector<Zombie*> out;
    for (Zombie* z : Living()) {
      if (IsLanding(z->ZombieTarget())) out.push_back(z);
    }
    return out;
  }
  // A frame with the player kept standing, for tests that watch something else.
  void Step() {
    if (PlayerController* player = world->Player()) {
      // Health is topped up only while it is above zero, so a player who has just been killed is
      // not revived. Tests that kill the player call runner.Step directly for that frame.
      if (world->IsLivePlay() && player->getHealth() > 0.0f) player->setHealth(150);
    }
    runner.Step();
  }
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    // Steps before it checks, so at least one frame passes even if the condition already holds.
    // The predicate runs once per frame, which lets callers also sample the field in it. The
    // default limit is 50 s at 60 frames per second, and false means it ran out.
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      if (done()) return true;
    }
    return false;
  }
  int Score() const { return SaveGameController::Instance->SaveGameData().Score; }
  // What the run-end screens do when they hand the field back to the world: game time runs
  // again (the game-over and continue screens pause it).
  static void ResumeTime() {
    if (GameController* game = GameController::Instance) game->ResumeGame();
  }

  WorldController* world = nullptr;
  std::vector<Vector3> spawnPoints;
  std::vector<Vector3> landingTargets;
  Vector3 bridgeLanding;
};

TEST_F(WorldRun, AFreshRunSendsTwoThreeFourFourFourThenOnePerDeath) {
  ASSERT_TRUE(RunUntil([this] { return world->GameState() == State::GamePlaying; }));
  ASSERT_EQ(LivingWaveZombies().size(), 1u);

  std::vector<int> sent;  // zombies that came with each kill
  int fourWaves = 0;
  for (int kill = 0; kill < 18; ++kill) {
    SCOPED_TRACE(kill + 1);
    std::vector<Zombie*> before = LivingWaveZombies();
    ASSERT_FALSE(before.empty());
    Zombie* victim = before.front();
    // The wave as it stood before the kill; whoever is alive later and not in this set came with
    // the kill.
    const std::set<Zombie*> old(before.begin(), before.end());
    victim->Damage(1000.0f);
    // The death animation ends with PoolZombie, which counts the kill.
    std::set<Zombie*> appeared;
    std::vector<Vector3> starts;
    ASSERT_TRUE(RunUntil(
        [&] {
          for (Zombie* z : LivingWaveZombies()) {
            // The start position is taken in the first frame a zombie is seen, before it walks
            // away from its spawn point.
            if (!old.count(z) && appeared.insert(z).second)
              starts.push_back(z->Object().Position());
          }
          // Checked after the sampling, so zombies sent in the very frame that counts the kill are
          // included.
          return victim->TimeToPool();
        },
        600));
    sent.push_back(static_cast<int>(appeared.size()));
    if (appeared.size() != 4) continue;
    ++fourWaves;
    // The four zombies of one call start at four different spawn points.
    std::set<long> points;
    for (Vector3 at : starts) {
      auto spawn = std::find_if(spawnPoints.begin(), spawnPoints.end(),
                                [&](Vector3 p) { return Near(at, p); });
      ASSERT_NE(spawn, spawnPoints.end()) << at.x << ", " << at.y;
      // The iterator difference is the spawn point's index, so four distinct indices mean that no
      // point was used twice.
      points.insert(spawn - spawnPoints.begin());
    }
    EXPECT_EQ(points.size(), 4u);
  }
  // The run opens with one zombie. Kill 1 brings two, kill 3 clears them and brings three, kill 6
  // brings four, and so do kills 10 and 14: each wave waits until the one before is gone. From
  // kill 15 on every death brings one replacement, which keeps four on the field.
  const std::vector<int> expected = {2, 0, 3, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 4, 1, 1, 1, 1};
  EXPECT_EQ(sent, expected);
  EXPECT_EQ(world->LevelOfDifficulty(), 6);
  EXPECT_EQ(fourWaves, 3);
  EXPECT_EQ(Score(), 18);
}

TEST_F(WorldRun, BridgeZombiesComeAtZeroFiveAndTenSecondsAndOneFrameLaterAfterAGameOver) {
  std::set<Zombie*> seen;
  std::vector<float> releases;
  // Notes the game time at which each bridge zombie is first seen. RunUntil calls it every frame,
  // so a release is known to the frame.
  const auto watch = [&] {
    for (Zombie* z : Living()) {
      if (IsBridgeLanding(z->ZombieTarget()) && seen.insert(z).second) {
        releases.push_back(world->getGameTime());
      }
    }
  };
  ASSERT_TRUE(RunUntil([&] {
    watch();
    // Half a second past the third release, and well before a fourth would be due.
    return world->GameState() == State::GamePlaying && world->getGameTime() >= 10.5f;
  }));
  ASSERT_EQ(releases.size(), 3u);
  EXPECT_NEAR(releases[0], kFrame, 1e-4f);
  EXPECT_NEAR(releases[1], 5.0f + kFrame, kFrame);
  EXPECT_NEAR(releases[2], 10.0f + kFrame, kFrame);

  // The run ends; the next one gets its first bridge zombie a frame later.
  world->Player()->Damage(1000.0f);
  // Stepped directly, because the fixture's Step is meant for tests that keep the player standing.
  runner.Step();
  ASSERT_EQ(world->GameState(), State::GameOver);
  runner.Step();
  // Both records start afresh, since the next run is timed from its own beginning.
  seen.clear();
  releases.clear();
  ResumeTime();
  world->StartGame();
  ASSERT_TRUE(RunUntil([&] {
    watch();
    return world->GameState() == State::GamePlaying && world->getGameTime() >= 5.5f;
  }));
  ASSERT_EQ(releases.size(), 2u);
  // Two frames here against one in the first run; the second release keeps its time.
  EXPECT_NEAR(releases[0], 2 * kFrame, 1e-4f);
  EXPECT_NEAR(releases[1], 5.0f + kFrame, kFrame);
}

TEST_F(WorldRun, AfterAGrantedContinueTheWaterScrollsBridgeZombiesArriveAndThePlayerCanDieAgain) {
  ASSERT_TRUE(RunUntil([this] { return world->GameState() == State::GamePlaying; }));
  // Lets the run get going, with bridge zombies already released, before it is cut short.
  ASSERT_TRUE(RunUntil([this] { return world->getGameTime() >= 3.0f; }));
  world->Player()->Damage(1000.0f);
  runner.Step();
  ASSERT_EQ(world->GameState(), State::GameOver);

  ResumeTime();
  world->UIGameContinuePassed();
  // The water is taken away as soon as the continue is granted and has to be back once play
  // resumes.
  EXPECT_TRUE(engine.FindObjectsOfType<WaterMovement>().empty());
  ASSERT_TRUE(RunUntil([this] { return world->GameState() == State::GameContinuePlaying; }));
  std::vector<WaterMovement*> water = engine.FindObjectsOfType<WaterMovement>();
  // Exactly one, so the continue has not left a second copy of the water behind.
  ASSERT_EQ(water.size(), 1u);
  const float x0 = water[0]->Object().Position().x;
  std::set<Zombie*> bridgeZombies;
  // Two seconds of frames, in which the water must move left by more than one unit and the bridge
  // must release a zombie.
  for (int i = 0; i < 120; ++i) {
    Step();
    for (Zombie* z : Living()) {
      if (IsBridgeLanding(z->ZombieTarget())) bridgeZombies.insert(z);
    }
  }
  EXPECT_LT(water[0]->Object().Position().x, x0 - 1.0f);
  EXPECT_GE(bridgeZombies.size(), 1u);
  EXPECT_GT(world->getGameTime(), 1.9f);

  // A second death must end the run again, which shows that the continue did not leave the player
  // unable to take damage.
  world->Player()->Damage(1000.0f);
  runner.Step();
  EXPECT_EQ(world->GameState(), State::GameOver);
}

}  // namespace
}  // namespace hs
