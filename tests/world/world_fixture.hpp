/*
 * Build puts the scene together in one build scope: save, game and pools first, then the labels
 * and spawn markers that the world receives through its config, and last the boat targets, bridge
 * and player. The fixture keeps plain pointers to these engine objects, null until Build has run,
 * so a test calls Build before the helpers that use them. StartRun, RunUntil and RunSeconds then
 * move the frames on, and Active, Score and Logged read the outcome.
 */
#pragma once
// A small harbour on a headless loop: the save, game and pool controllers, a world controller
// with four spawn points and their landing targets, notification labels, a player, and pools of
// zombies, coins, boats, water tiles and labels built from minimal templates of the real classes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/core/engine.hpp"
#include "host/core/engine_fixture.hpp"
#include "host/core/prefab.hpp"
#include "host/core/scene_object.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/text.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "player/player_controller.hpp"
#include "progression/game_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "progression/save_game_data.hpp"
#include "world/boat.hpp"
#include "world/boat_target.hpp"
#include "world/bridge_spawner.hpp"
#include "world/coin.hpp"
#include "world/dock_target_pos.hpp"
#include "world/floating_text.hpp"
#include "world/pool_controller.hpp"
#include "world/water_movement.hpp"
#include "world/world_controller.hpp"
#include "world/zombie.hpp"

namespace hs::test {

// Makes a prefab whose object carries a T. `extra` runs before T is added, so components that T
// works with, such as the Text of a label, are already on the object. Both arguments are captured
// by value because the prefab is used after this call.
template <class T>
Prefab TemplateOf(std::string name, std::function<void(SceneObject&)> extra = {}) {
  return Prefab([name, extra](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& object = parent != nullptr ? parent->CreateChild(name) : engine.CreateObject(name);
    if (extra) extra(object);
    object.AddComponent<T>();
    return object;
  });
}

// Where a zombie appears and the landing point it heads for.
struct SpawnPair {
  Vector3 spawn;
  Vector3 target;
};

// Two mirrored pairs, left and right. Each target lies higher and nearer the middle than its
// spawn: from (-9.5, -2.2) to (-6.5, -0.3), for example.
inline const std::vector<SpawnPair> kHarbourSpawns = {
    {{-9.5f, -2.2f}, {-6.5f, -0.3f}},
    {{9.5f, -2.2f}, {6.5f, -0.3f}},
    {{-4.0f, -3.0f}, {-3.0f, -0.4f}},
    {{4.0f, -3.0f}, {3.0f, -0.4f}},
};

// How a test's harbour differs from the default one.
struct WorldOptions {
  // The three delays are in seconds; zero or less hands over on the next frame.
  float startDelay = 2.0f;
  float continueDelay = 1.5f;
  float gameOverDelay = 1.0f;
  std::vector<SpawnPair> spawns = kHarbourSpawns;
  bool withPlayer = true;
  bool withBridge = false;
  bool zombiesCanGrow = true;
  std::vector<Vector3> boatTargets = {{6, -1.84f}, {-6, -1.84f}, {-6, 4.5f}};
  std::vector<std::string> randomMessages = {"Here they come!", "Brace yourself"};
  // Not owned: it has to outlive the game controller.
  const DeviceInfo* device = nullptr;  // the game controller's reachability
};

class WorldTest : public ::testing::Test {
 protected:
  using State = WorldController::GameStateType;
  using PoolType = PoolController::PoolType;
  using WaveType = WorldController::boatWaveType;

  using Options = WorldOptions;

  // Storage and crypto are declared before the runner, so they are destroyed after the engine
  // whose save controller was given them.
  LogCatcher log;
  MemoryStorage storage;
  OpenSslCrypto crypto;
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SaveGameController* save = nullptr;
  GameController* game = nullptr;
  PoolController* pools = nullptr;
  WorldController* world = nullptr;
  PlayerController* player = nullptr;
  BridgeSpawner* bridge = nullptr;
  Text* lowerLabel = nullptr;
  Text* upperLabel = nullptr;

  // Options not set by the test keep the default harbour. Some tests add objects or change the
  // engine's step before calling this.
  void Build(Options options = {}) {
    Engine::BuildScope scope(engine);
    save = &engine.CreateObject("SaveGameController")
                .AddComponent<SaveGameController>(storage, crypto, "1.0.0");
    game =
        &engine.CreateObject("GameController")
             .AddComponent<GameController>(GameController::Services{.deviceInfo = options.device});
    pools = &engine.CreateObject("PoolController").AddComponent<PoolController>();
    pools->AddPool(PoolType::Text,
                   Pool(TemplateOf<UITextMiscAnimateAndPool>(
                            "Label", [](SceneObject& o) { o.AddComponent<Text>(); }),
                        5));
    pools->AddPool(PoolType::Boat,
                   Pool(TemplateOf<Boat>("Boat",
                                         [](SceneObject& o) {
                                           // Added ahead of Boat, so the renderer and its sorting
                                           // order are there when Boat arrives.
                                           o.AddComponent<SpriteRenderer>().SetSortingOrder(4);
                                         }),
                        3));
    // Held in a local first, because Pool sets only the template and the amount and leaves CanGrow
    // at its default.
    PoolData zombies = Pool(TemplateOf<Zombie>("Zombie"), 24);
    zombies.CanGrow = options.zombiesCanGrow;
    pools->AddPool(PoolType::Zombie, std::move(zombies));
    pools->AddPool(PoolType::IngameCoin, Pool(TemplateOf<Coin>("Coin"), 16));
    pools->AddPool(PoolType::WaterBackground, Pool(TemplateOf<WaterMovement>("Water"), 3));

    SceneObject& labels = engine.CreateObject("Labels");
    lowerLabel = &labels.CreateChild("Lower").AddComponent<Text>();
    upperLabel = &labels.CreateChild("Upper").AddComponent<Text>();

    WorldController::Config config;
    config.gameStartAnimationTime = options.startDelay;
    config.gameContinueAnimationTime = options.continueDelay;
    config.gameOverAnimationTime = options.gameOverDelay;
    // The same index in both lists makes a pair, so each pass must add to both; skipping one would
    // send later zombies to the wrong landing point.
    for (std::size_t i = 0; i < options.spawns.size(); ++i) {
      SceneObject& spawn = engine.CreateObject("Spawn " + std::to_string(i));
      spawn.SetPosition(options.spawns[i].spawn);
      SceneObject& target = engine.CreateObject("Target " + std::to_string(i));
      target.SetPosition(options.spawns[i].target);
      config.spawnLocationList.push_back(spawn.Handle());
      config.initialTargetList.push_back(target.Handle());
    }
    // The labels have to exist by now, since the world takes its handles at creation.
    config.lowerNotificationText = ComponentHandle<Text>(lowerLabel);
    config.upperNotificationText = ComponentHandle<Text>(upperLabel);
    config.randomWaveMessages = options.randomMessages;
    config.endlessWaveMessages = {"Endless!"};
    world = &engine.CreateObject("World").AddComponent<WorldController>(std::move(config));

    for (std::size_t i = 0; i < options.boatTargets.size(); ++i) {
      SceneObject& marker = engine.CreateObject("Boat Target " + std::to_string(i));
      marker.SetPosition(options.boatTargets[i]);
      marker.AddComponent<BoatTarget>();
    }
    if (options.withBridge) bridge = &MakeBridge("Bridge Spawner", {0, 3.5f}, {0, 1.8f});
    // When left out, `player` stays null and tests must not use it.
    if (options.withPlayer) {
      player = &engine.CreateObject("Player").AddComponent<PlayerController>();
    }
  }

  // The dock child is complete before the spawner is added, so the spawner can find it. Tests also
  // call this after Build for further bridges.
  BridgeSpawner& MakeBridge(const std::string& name, Vector3 at, Vector3 landing) {
    SceneObject& object = engine.CreateObject(name);
    object.SetPosition(at);
    SceneObject& dock = object.CreateChild("Dock");
    dock.AddComponent<dockTargetPos>();
    dock.SetPosition(landing);
    return object.AddComponent<BridgeSpawner>();
  }

  static PoolData Pool(Prefab prefab, int amount) {
    PoolData data;
    data.ObjectTemplate = std::move(prefab);
    data.Amount = amount;
    return data;
  }

  template <class T>
  std::vector<T*> Active() const {
    // Adds no filter of its own and relies on the engine's search to leave out pooled objects. The
    // result is a snapshot: a pointer in it stays the same after its object has gone back to a
    // pool.
    return engine.FindObjectsOfType<T>();
  }
  int ActiveZombies() const { return static_cast<int>(Active<Zombie>().size()); }
  int Score() { return save->SaveGameData().Score; }

  // Runs frames until `done` holds (checked after each frame); false after `maxFrames`.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 2000) {
    // A frame runs before the first check, so at least one passes even if `done` holds already.
    for (int i = 0; i < maxFrames; ++i) {
      runner.Step();
      if (done()) return true;
    }
    return false;
  }
  void RunSeconds(double seconds) {
    // Adding 0.5 rounds to the nearest frame: with a step of 1/60, 0.55 seconds gives 33 frames
    // even if the division lands just below 33. The default step is used whatever the engine is
    // set to, so a test with another step has to count frames itself.
    runner.RunFrames(static_cast<int>(seconds / HeadlessRunner::kDefaultStep + 0.5));
  }
  // From the menu into live play: the first frame, StartGame, then the start delay.
  void StartRun() {
    runner.Step();
    world->StartGame();
    // A failure ends only this helper; the test that called it carries on.
    ASSERT_TRUE(RunUntil([this] { return world->GameState() == State::GamePlaying; }));
  }

  bool Logged(const std::string& part) const {
    for (const auto& line : log.lines) {
      if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace hs::test
