#pragma once
// A run's moving parts on the headless loop, without the scene: the save, game and audio
// controllers (the audio table holds only the zombie's growl, so started voices count growls),
// the pools of zombies, coins, bullets and water tiles built from small templates, the world
// controller with the scene's delays (start 2 s, continue 1.5 s, game over 1 s), and the player
// standing at the origin. The contact, animation and tween stages run as in the game.
//
// The player, the world controller (coins and water tiles hang under it, as the world attaches
// them), every zombie and every bullet are separate actors, so their colliders meet (contacts
// only count between different actors).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "audio/audio_controller.hpp"
#include "host/animation/animator.hpp"
#include "host/audio/audio.hpp"
#include "host/physics/box_collider_2d.hpp"
#include "host/core/engine.hpp"
#include "host/core/engine_fixture.hpp"
#include "host/core/prefab.hpp"
#include "host/core/scene_object.hpp"
#include "host/services/sprite.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "player/attack.hpp"
#include "player/bullet.hpp"
#include "player/player_controller.hpp"
#include "progression/asset_controller.hpp"
#include "progression/game_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "scenes/engine_systems.hpp"
#include "support/recording_audio_backend.hpp"
#include "support/shipped_sprites.hpp"
#include "world/coin.hpp"
#include "world/pool_controller.hpp"
#include "world/water_movement.hpp"
#include "world/world_controller.hpp"
#include "world/zombie.hpp"
#include "world/zombie_animator.hpp"

namespace hs::test {

// A zombie as the scene builds one: body collider at its feet, the animator on a child, the
// weapon's trigger reaching 0.8 to the front (disarmed and switched off until a strike).
inline Prefab TestZombieTemplate() {
  return Prefab([](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root =
        parent != nullptr ? parent->CreateChild("Zombie") : engine.CreateObject("Zombie");
    root.AddComponent<Zombie>();
    root.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.offset = {0, 0.5f}, .size = {0.5f, 1}});
    root.CreateChild("Body").AddComponent<Animator>(ZombieAnimator::Shared());
    SceneObject& weapon = root.CreateChild("Weapon");
    weapon.AddComponent<Attack>(false);
    weapon.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.offset = {0.5f, 0.5f}, .size = {0.6f, 0.4f}, .isTrigger = true});
    return root;
  });
}

inline Prefab TestCoinTemplate() {
  return Prefab([](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root =
        parent != nullptr ? parent->CreateChild("Coin") : engine.CreateObject("Coin");
    root.AddComponent<Coin>();
    root.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.size = {0.5f, 0.5f}, .isTrigger = true});
    return root;
  });
}

inline Prefab TestBulletTemplate() {
  return Prefab([](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root =
        parent != nullptr ? parent->CreateChild("Bullet") : engine.CreateObject("Bullet");
    root.AddComponent<Bullet>();
    root.AddComponent<Attack>();
    root.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.size = {0.4f, 0.4f}, .isTrigger = true});
    return root;
  });
}

// A water tile 68 units long whose left end is its position.
inline Prefab TestWaterTemplate() {
  return Prefab([](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root =
        parent != nullptr ? parent->CreateChild("Water") : engine.CreateObject("Water");
    root.AddComponent<WaterMovement>(WaterMovement::Settings{.speed = 5});
    root.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.offset = {34, 0}, .size = {68, 2}});
    return root;
  });
}

class ActorsTest : public ::testing::Test {
 protected:
  using PoolType = PoolController::PoolType;
  using GameStateType = WorldController::GameStateType;
  static constexpr float kStep = 1.0f / 60.0f;

  static void SetUpTestSuite() { testing::LoadShippedSprites(); }

  struct Options {
    EngineOptions engine{.fixedStep = HeadlessRunner::kDefaultStep};
    int waterTiles = 2;  // copies in the WaterBackground pool
    bool waterCanGrow = true;
  };

  ActorsTest() : ActorsTest(Options{}) {}
  explicit ActorsTest(Options options) : runner(options.engine) {
    Engine::BuildScope scope(engine);
    save = &engine.CreateObject("SaveGameController")
                .AddComponent<SaveGameController>(storage, crypto, "1.0.0");
    assets = &engine.CreateObject("AssetController").AddComponent<AssetController>(AudioTable());
    audioController = &engine.CreateObject("AudioController").AddComponent<AudioController>(audio);
    game = &engine.CreateObject("GameController").AddComponent<GameController>();
    SceneObject& poolObject = engine.CreateObject("PoolController");
    pools = &poolObject.AddComponent<PoolController>();
    pools->AddPool(PoolType::Zombie, Data(TestZombieTemplate(), 4));
    pools->AddPool(PoolType::IngameCoin, Data(TestCoinTemplate(), 2));
    pools->AddPool(PoolType::Bullet, Data(TestBulletTemplate(), 1));
    pools->AddPool(PoolType::WaterBackground,
                   Data(TestWaterTemplate(), options.waterTiles, options.waterCanGrow));
    WorldController::Config delays;
    delays.gameStartAnimationTime = 2.0f;
    delays.gameContinueAnimationTime = 1.5f;
    delays.gameOverAnimationTime = 1.0f;
    world = &engine.CreateObject("WorldController").AddComponent<WorldController>(delays);
    SceneObject& hero = engine.CreateObject("Player");
    player = &hero.AddComponent<PlayerController>();
    hero.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.offset = {0, 0.5f}, .size = {0.6f, 1}});
  }

  ~ActorsTest() override { engine.RemoveStage(_audioStage); }

  AssetCatalogue AudioTable() {
    AssetCatalogue catalogue;
    AudioClip growl;
    growl.name = "Growl";
    growl.samples.assign(static_cast<std::size_t>(growl.sampleRate / 10), 0.1f);
    catalogue.Audio.SoundEffectDictionary[SoundEffectType::ZombieGrowl] = {
        .AudioClip = {"Growl", audio.AddClip(std::move(growl))}, .Volume = 1.0f, .PitchRange = {}};
    return catalogue;
  }

  static PoolData Data(Prefab prefab, int amount, bool canGrow = true) {
    PoolData data;
    data.ObjectTemplate = std::move(prefab);
    data.Amount = amount;
    data.CanGrow = canGrow;
    return data;
  }

  // One frame in GameNotPlaying (the world's reset gives the player full health), then live play.
  void GoLive() {
    runner.Step();
    world->SetGameState(GameStateType::GamePlaying);
  }

  // A zombie from the pool through the world's spawn path.
  Zombie& Spawn(Vector3 start, Vector3 target) {
    world->SpawnZombie(start, target);
    Zombie* newest = nullptr;
    for (Zombie* zombie : engine.FindObjectsOfType<Zombie>()) {
      if (zombie->Object().Position() == start &&
          zombie->ZcurrentState() == Zombie::ZombieState::LeaveShip)
        newest = zombie;
    }
    EXPECT_NE(newest, nullptr);
    return *newest;
  }

  void Run(float seconds) { runner.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Whether the object waits in the pool: inactive, under its container.
  bool InPool(const SceneObject& object, PoolType type) const {
    const PoolData* data = pools->FindPool(type);
    const SceneObject* container = data != nullptr ? data->ContainerTransform.Get() : nullptr;
    return container != nullptr && !object.ActiveSelf() && object.Parent() == container;
  }

  int Score() { return save->SaveGameData().Score; }
  int Coins() { return save->SaveGameData().Coin; }
  int Growls() const { return backend.StartedCount(); }
  int ActiveCoins() {
    int n = 0;
    for (Coin* coin : engine.FindObjectsOfType<Coin>())
      n += coin->Object().ActiveInHierarchy() ? 1 : 0;
    return n;
  }
  bool Logged(const std::string& part) const {
    for (const auto& line : log.lines) {
      if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }

  LogCatcher log;
  testing::RecordingAudioBackend backend;
  Audio audio{backend};
  MemoryStorage storage;
  OpenSslCrypto crypto;
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  EngineSystems systems{engine};
  StageId _audioStage = engine.AddStage(
      FramePhase::Late, [this](Engine&) { audio.Update(kStep); }, "Audio");

  SaveGameController* save = nullptr;
  AssetController* assets = nullptr;
  AudioController* audioController = nullptr;
  GameController* game = nullptr;
  PoolController* pools = nullptr;
  WorldController* world = nullptr;
  PlayerController* player = nullptr;
};

}  // namespace hs::test
