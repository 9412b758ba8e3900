// The run's actors in the registered "Game" scene on the headless loop, with the shipped
// settings, prefabs and art: a zombie's strike rhythm against the player, a bullet across the
// field, the fire button's recharge, coins and the water strip.
//
// Most tests quiet the field first (no zombies, the bridge spawner switched off) so that one
// actor can be watched alone.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/core/scene_object.hpp"
#include "player/attack.hpp"
#include "player/bullet.hpp"
#include "player/player_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "progression/save_game_data.hpp"
#include "scenes/scene_registry.hpp"
#include "scenes/shipped_game_fixture.hpp"
#include "world/bridge_spawner.hpp"
#include "world/coin.hpp"
#include "world/pool_controller.hpp"
#include "world/water_movement.hpp"
#include "world/world_controller.hpp"
#include "world/zombie.hpp"

namespace hs {
namespace {

using GameStateType = WorldController::GameStateType;
using PoolType = PoolController::PoolType;

class RunActorsScene : public test::ShippedGameTest {
 protected:
  RunActorsScene() {
    OpenGame();
    world = WorldController::Instance;
    pools = PoolController::Instance;
    player = engine.FindObjectOfType<PlayerController>();
  }

  // Frames until the run that the scene starts by itself is live.
  void UntilLive() {
    // Waits at most 600 frames, 10 s. A failed ASSERT leaves only this helper and not the test
    // that called it.
    for (int i = 0; i < 600 && world->GameState() != GameStateType::GamePlaying; ++i) runner.Step();
    ASSERT_EQ(world->GameState(), GameStateType::GamePlaying);
  }

  // Live, with nothing on the field but the player at the origin.
  void QuietField() {
    UntilLive();
    // The spawners go off before the zombies are sent back, so none can be added in between. The
    // closing step lets the changes settle before a test takes its first reading.
    for (int i = 0; i < world->BridgeSpawnerCount(); ++i) {
      if (BridgeSpawner* spawner = world->GetBridgeSpawner(i)) spawner->Object().SetActive(false);
    }
    pools->ReturnAllPooledObjects(PoolType::Zombie);
    player->Object().SetPosition({0, 0, 0});
    runner.Step();
  }

  // Finds the new zombie by its exact starting point, which works only because no frame runs
  // between spawning and searching. The target lies just 0.1 above the start, so it has hardly any
  // way to go. Null when none stands there.
  Zombie* Newest(Vector3 start) {
    world->SpawnZombie(start, start + Vector3{0, 0.1f, 0});
    for (Zombie* zombie : engine.FindObjectsOfType<Zombie>()) {
      if (zombie->Object().Position() == start) return zombie;
    }
    return nullptr;
  }

  // An object is back only if it is both switched off and hung under its pool's container. Either
  // alone would also fit an object that was merely hidden or moved.
  bool InPool(const SceneObject& object, PoolType type) const {
    const PoolData* data = pools->FindPool(type);
    const SceneObject* container = data != nullptr ? data->ContainerTransform.Get() : nullptr;
    return container != nullptr && !object.ActiveSelf() && object.Parent() == container;
  }

  int Coins() const { return SaveGameController::Instance->SaveGameData().Coin; }
  int Score() const { return SaveGameController::Instance->SaveGameData().Score; }

  WorldController* world = nullptr;
  PoolController* pools = nullptr;
  PlayerController* player = nullptr;
};

// 150 less 20 a hit leaves 10 after the seventh. The eighth ends the run, and health is restored
// within that same frame, so it never shows as a drop and only seven are recorded.
TEST_F(RunActorsScene, AZombieStrikesEveryPointFourSecondsForTwentyAndTheEighthHitEndsTheRun) {
  ASSERT_NE(player, nullptr);
  QuietField();
  ASSERT_FLOAT_EQ(player->getHealth(), 150.0f);
  // Close beside the player, in range at once: the weapon of the scene's zombie must reach.
  Zombie* zombie = Newest({0.6f, 0.05f, 0});
  ASSERT_NE(zombie, nullptr);
  std::vector<int> hitFrames;
  std::vector<float> healths;
  int gameOvers = 0;
  GameStateType last = world->GameState();
  // The cap leaves ample room: a first hit by frame 36 and seven more at up to 26 frames apart end
  // by frame 218.
  for (int frame = 1; frame <= 400 && gameOvers == 0; ++frame) {
    const float before = player->getHealth();
    runner.Step();
    if (world->GameState() != last && world->GameState() == GameStateType::GameOver) ++gameOvers;
    last = world->GameState();
    // Only a fall counts as a hit, so the restored health at the end of the run is not taken for
    // one.
    if (player->getHealth() < before) {
      hitFrames.push_back(frame);
      healths.push_back(player->getHealth());
    }
  }
  ASSERT_EQ(healths.size(), 7u) << "the eighth hit goes straight to GameOver";
  EXPECT_FLOAT_EQ(healths.back(), 10.0f);
  for (std::size_t i = 0; i < healths.size(); ++i) {
    EXPECT_FLOAT_EQ(healths[i], 150.0f - 20.0f * static_cast<float>(i + 1));
  }
  // 0.4 s of wind-up before the first; then 0.4 s and a frame between strikes.
  EXPECT_GE(hitFrames.front(), 24);
  EXPECT_LE(hitFrames.front(), 36);
  for (std::size_t i = 1; i < hitFrames.size(); ++i) {
    // 0.4 s is 24 frames, and the frame that starts the next strike makes 25.
    EXPECT_NEAR(hitFrames[i] - hitFrames[i - 1], 25, 1) << "hit " << i + 1;
  }
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(world->GameState(), GameStateType::GameOver);
}

// One bullet has to pass through all three zombies without being used up, score a point for each,
// and go back to its pool at the far edge.
TEST_F(RunActorsScene, ABulletFromTheSideCrossesThreeZombiesAndLeavesTheFieldJustAfter3Point9s) {
  ASSERT_NE(player, nullptr);
  QuietField();
  const int scoreBefore = Score();
  // Three zombies on the bullet's line, walking slowly away down the harbour edge.
  std::vector<Zombie*> line;
  for (float x : {2.5f, 4.0f, 5.5f}) {
    world->SpawnZombie({x, 0.0f, 0}, {x, -6.0f, 0});
    for (Zombie* zombie : engine.FindObjectsOfType<Zombie>()) {
      // No frame has run since the spawn, so the exact position still picks out this zombie.
      if (zombie->Object().Position() == Vector3{x, 0.0f, 0}) line.push_back(zombie);
    }
  }
  ASSERT_EQ(line.size(), 3u);
  // The bullet takes its direction from the player, so the turn has to come before the shot.
  player->setPlayerDirection(1, 0);
  SceneObject* fire = engine.FindObject("Canvas")->FindChild("FireButton");
  ASSERT_NE(fire, nullptr);
  fire->GetComponent<Button>()->Press();
  // Found without a step in between: the press itself puts the bullet on the field.
  Bullet* bullet = engine.FindObjectOfType<Bullet>();
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->MovingDirection(), Bullet::MoveDirection::Right);
  Run(0.7f);
  for (Zombie* zombie : line) EXPECT_TRUE(zombie->IsDead()) << zombie->Object().Name();
  // 42 frames have gone and 192 follow, 234 in all, which is 3.9 s. Three more frames then have to
  // see it off the field.
  Run(3.9f - 0.7f);
  EXPECT_TRUE(bullet->Object().ActiveSelf()) << "still on the field at 3.9 s";
  Run(0.05f);
  EXPECT_TRUE(InPool(bullet->Object(), PoolType::Bullet));
  EXPECT_EQ(Score(), scoreBefore + 3);
  EXPECT_FLOAT_EQ(player->getHealth(), 150.0f);
}

TEST_F(RunActorsScene, TheFireButtonRechargesOverSixteenSecondsWithItsOverlay) {
  ASSERT_NE(player, nullptr);
  QuietField();
  SceneObject* fire = engine.FindObject("Canvas")->FindChild("FireButton");
  ASSERT_NE(fire, nullptr);
  Button* button = fire->GetComponent<Button>();
  Image* overlay = fire->FindChild("Cooldown")->GetComponent<Image>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(button->Interactable());
  EXPECT_FLOAT_EQ(overlay->FillAmount(), 0.0f);
  button->Press();
  runner.Step();
  EXPECT_FALSE(button->Interactable());
  // One frame of 960 has passed, so the overlay stands at about 0.999. It empties evenly: after 8
  // s more it is 481 of 960 frames down, close to a half.
  EXPECT_NEAR(overlay->FillAmount(), 1.0f, 0.01f);
  Run(8.0f);
  EXPECT_NEAR(overlay->FillAmount(), 0.5f, 0.01f);
  EXPECT_EQ(engine.FindObjectsOfType<Bullet>().size(), 0u) << "the first shot is long gone";
  button->Press();  // swallowed while recharging
  EXPECT_EQ(engine.FindObjectsOfType<Bullet>().size(), 0u);
  Run(8.0f);
  EXPECT_TRUE(button->Interactable());
  EXPECT_FLOAT_EQ(overlay->FillAmount(), 0.0f);
  button->Press();
  EXPECT_EQ(engine.FindObjectsOfType<Bullet>().size(), 1u);
}

// Two coins lie apart on both sides so that each pickup can be counted alone. The zombie walks
// straight down through the first one's place and must leave it lying.
TEST_F(RunActorsScene, OnlyThePlayerCollectsACoinAndEachPickupIsOneCoin) {
  ASSERT_NE(player, nullptr);
  QuietField();
  const int before = Coins();
  world->spawnCoin({3.0f, 0.3f, 0});
  world->spawnCoin({-3.0f, 0.3f, 0});
  // A zombie walks over the first one.
  world->SpawnZombie({3.0f, 1.5f, 0}, {3.0f, -6.0f, 0});
  Run(2.0f);
  EXPECT_EQ(Coins(), before);
  // Set down 0.1 below the coin and not on the path to it, so the pickup depends on nearness and
  // not on walking.
  player->Object().SetPosition({3.0f, 0.2f, 0});
  Run(0.5f);
  EXPECT_EQ(Coins(), before + 1);
  player->Object().SetPosition({-3.0f, 0.2f, 0});
  Run(0.5f);
  EXPECT_EQ(Coins(), before + 2);
  // Covers both coins: each has to be back in its pool, not just hidden.
  for (Coin* coin : engine.FindObjectsOfType<Coin>()) {
    EXPECT_TRUE(InPool(coin->Object(), PoolType::IngameCoin)) << coin->Object().Name();
  }
}

// A zombie's weapon hurts any other zombie it reaches (18, as a sword), whichever way the two came
// onto the field: spawned at the top of the scene or released by the bridge under the world
// object; never its own zombie.
TEST_F(RunActorsScene, ZombiesHurtEachOtherWhetherSpawnedAtTheTopOrReleasedUnderTheWorld) {
  QuietField();
  BridgeSpawner* bridge = world->GetBridgeSpawner(0);
  ASSERT_NE(bridge, nullptr);
  constexpr Vector3 kAway{3.0f, -6.0f, 0};  // a slow walk down the quay, not at the player
  auto standingAt = [&](Vector3 from, Vector3 at) -> Zombie* {
    for (Zombie* zombie : engine.FindObjectsOfType<Zombie>()) {
      if (zombie->Object().Position() == from && zombie->ZombieTarget() == kAway) {
        zombie->Object().SetPosition(at);
        return zombie;
      }
    }
    return nullptr;
  };
  auto atTheTop = [&](Vector3 at) {
    world->SpawnZombie(at, kAway);
    return standingAt(at, at);
  };
  auto fromTheBridge = [&](Vector3 at) {
    bridge->SpawnZombie(kAway);
    return standingAt(bridge->Object().Position(), at);
  };
  struct Way {
    const char* name;
    std::function<Zombie*(Vector3)> place;
    const SceneObject* parent;
  };
  const Way ways[] = {{"spawned at the top", atTheTop, nullptr},
                      {"released under the world", fromTheBridge, &world->Object()}};
  for (const auto& [way, place, parent] : ways) {
    SCOPED_TRACE(way);
    Zombie* striker = place({3.0f, 1.2f, 0});
    ASSERT_NE(striker, nullptr);
    EXPECT_EQ(striker->Object().Parent(), parent);
    // The struck one stands where the striker's weapon reaches, 0.6 in front.
    const float front = striker->IsFlipped() ? -0.6f : 0.6f;
    Zombie* struck = place({3.0f + front, 1.2f, 0});
    ASSERT_NE(struck, nullptr);
    ASSERT_NE(struck, striker);
    striker->WeaponAttack()->ATTACK();
    striker->WeaponWindowOpen();
    runner.Step();
    EXPECT_FLOAT_EQ(struck->Health(), 60.0f - 18.0f);
    EXPECT_FLOAT_EQ(striker->Health(), 60.0f) << "its own weapon reaches its body too";
    pools->ReturnAllPooledObjects(PoolType::Zombie);
    runner.Step();
  }
}

// From 50 to -18 is 68 units, and at 5 units a second that takes 13.6 s.
TEST_F(RunActorsScene, ATileLaidAtFiftyReachesMinusEighteenAfterThirteenPointSixSeconds) {
  QuietField();
  // The run's first tile starts at 0 and lays the tile at 50 when it reaches -18.
  auto tileAtFifty = [&]() -> WaterMovement* {
    // Looks above 49 and not at 50 itself, because a tile may already have moved a little, 5/60 of
    // a unit per frame, when it is seen.
    for (WaterMovement* tile : engine.FindObjectsOfType<WaterMovement>()) {
      if (tile->Object().Position().x > 49.0f && !tile->IsPooled()) return tile;
    }
    return nullptr;
  };
  WaterMovement* laid = nullptr;
  // At that speed the first tile needs 3.6 s, or 216 frames, to go from 0 to -18, so 600 frames
  // are plenty.
  for (int i = 0; i < 600 && laid == nullptr; ++i) {
    runner.Step();
    laid = tileAtFifty();
  }
  ASSERT_NE(laid, nullptr);
  int frames = 0;
  // Ends when the tile goes back to its pool; the cap of 1200 frames is 20 s.
  while (!laid->IsPooled() && frames < 1200) {
    runner.Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 816, 2);  // 13.6 s at 60 frames a second
  // The tile keeps its last position when it is returned, so the place where it stopped can still
  // be read.
  EXPECT_LE(laid->Object().Position().x, -18.0f);
  EXPECT_NE(tileAtFifty(), nullptr) << "and has laid the next one";
}

}  // namespace
}  // namespace hs
