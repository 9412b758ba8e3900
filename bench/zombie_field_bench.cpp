// A run's busiest field: 24 zombies round the player, chasing, winding up and striking (their
// strike windows opening and closing), a bullet crossing them and the water strip scrolling and
// recycled by the shredder, with contacts and animators stepped as in the game. Reports allocations
// per frame, which should be 0 once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "allocation_counter.hpp"
#include "host/animation/animator.hpp"
#include "host/physics/box_collider_2d.hpp"
#include "host/core/engine.hpp"
#include "host/core/prefab.hpp"
#include "host/core/scene_object.hpp"
#include "host/services/sprite.hpp"
#include "host/core/headless_runner.hpp"
#include "player/attack.hpp"
#include "player/bullet.hpp"
#include "player/player_controller.hpp"
#include "scenes/engine_systems.hpp"
#include "world/pool_controller.hpp"
#include "world/water_movement.hpp"
#include "world/water_shredder.hpp"
#include "world/world_controller.hpp"
#include "world/zombie.hpp"
#include "world/zombie_animator.hpp"

namespace hs {
namespace {

using PoolType = PoolController::PoolType;

constexpr int kZombies = 24;

Prefab ZombieTemplate() {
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

Prefab BulletTemplate() {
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

Prefab WaterTemplate() {
  return Prefab([](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root =
        parent != nullptr ? parent->CreateChild("Water") : engine.CreateObject("Water");
    root.AddComponent<WaterMovement>();
    root.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.offset = {56, 0}, .size = {4, 4}});
    return root;
  });
}

PoolData Data(Prefab prefab, int amount) {
  PoolData data;
  data.ObjectTemplate = std::move(prefab);
  data.Amount = amount;
  return data;
}

void BM_ZombieFieldFrame(benchmark::State& state) {
  // One-pixel stand-ins for the zombie's frames: the art does not change the work.
  for (const char* frame :
       {"zombie_idle_0", "zombie_idle_1", "zombie_walk_0", "zombie_walk_1", "zombie_walk_2",
        "zombie_walk_3", "zombie_attack_0", "zombie_attack_1", "zombie_attack_2", "zombie_death_0",
        "zombie_death_1", "zombie_death_2", "zombie_death_3"}) {
    if (SpriteLibrary::Shared().Find(frame) == kNoSprite) {
      SpriteLibrary::Shared().Add({.name = frame, .width = 1, .height = 1, .rgba = {0}});
    }
  }
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  EngineSystems systems(engine);
  PoolController* pools = nullptr;
  WorldController* world = nullptr;
  PlayerController* player = nullptr;
  {
    Engine::BuildScope scope(engine);
    pools = &engine.CreateObject("PoolController").AddComponent<PoolController>();
    pools->AddPool(PoolType::Zombie, Data(ZombieTemplate(), kZombies));
    pools->AddPool(PoolType::Bullet, Data(BulletTemplate(), 2));
    pools->AddPool(PoolType::WaterBackground, Data(WaterTemplate(), 3));
    world = &engine.CreateObject("WorldController").AddComponent<WorldController>();
    SceneObject& shredder = engine.CreateObject("OceanShredder");
    shredder.SetPosition({-110, 0, 0});
    shredder.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.size = {40, 60}, .isTrigger = true});
    shredder.AddComponent<OceanShredder>();
    SceneObject& hero = engine.CreateObject("Player");
    player = &hero.AddComponent<PlayerController>();
    hero.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.offset = {0, 0.5f}, .size = {0.6f, 1}});
  }
  runner.Step();  // the world's reset readies the player
  world->SetGameState(WorldController::GameStateType::GamePlaying);
  world->PoolWater();
  // A ring of zombies in their landing band, so they chase from the first frame; too tough to
  // die, so the field stays full.
  for (int i = 0; i < kZombies; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kZombies;
    const Vector3 at{3.0f * std::cos(angle), 0.8f * std::sin(angle), 0};
    world->SpawnZombie(at, at);
  }
  for (Zombie* zombie : engine.FindObjectsOfType<Zombie>()) zombie->SetHealth(1e9f);
  const auto keepGoing = [&] {
    // The ring strikes in step, many hits a frame: the player must outlast them all.
    player->setHealth(1000000);
    if (player->CanFire()) {
      player->setPlayerDirection(1, 0);
      player->fireBullet();
    }
  };
  for (int i = 0; i < 600; ++i) {  // warm: strikes, shots and relays have all happened
    keepGoing();
    runner.Step();
  }

  std::uint64_t allocations = 0;
  for (auto _ : state) {
    keepGoing();
    const std::uint64_t before = bench::AllocationCount();
    runner.Step();
    allocations += bench::AllocationCount() - before;
  }
  if (world->GameState() != WorldController::GameStateType::GamePlaying) {
    state.SkipWithError("the run ended; the field was not at its peak");
  }
  state.counters["allocations/frame"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ZombieFieldFrame);

}  // namespace
}  // namespace hs
