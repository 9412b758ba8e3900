/*
 * Counts live-play time and releases pooled zombies when its whole second matches the scheduled
 * one. Update owns the schedule and the latch, and SpawnZombie prepares each zombie and sends it
 * to the landing point found in Start. The menu and game-over states reset the timer and schedule,
 * so every run begins counting from 0.
 */
#include "world/bridge_spawner.hpp"

#include <cmath>
#include <string>

#include "host/animation/animator.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/time.hpp"
#include "world/dock_target_pos.hpp"
#include "world/pool_controller.hpp"
#include "world/world_controller.hpp"
#include "world/zombie.hpp"

namespace hs {

namespace {

constexpr float kReleasedZombieHealth = 100.0f;

}  // namespace

void BridgeSpawner::Start() {
  _bridgeTarget = ComponentHandle<dockTargetPos>(Object().GetComponentInChildren<dockTargetPos>());
  const WorldController* world = WorldController::Instance;
  const float runClock = world != nullptr ? std::trunc(world->getGameTime()) : 0.0f;
  _spawnTimmer = runClock;
  _spawnRate = kDefaultSpawnRate;
  // Starting mid-run at 12.7 s sets the timer to 12 and the first release to second 17.
  _nextSpawnTime = kDefaultSpawnRate + static_cast<int>(runClock);
}

void BridgeSpawner::SetSpawnRate(int rate) {
  if (rate < 1) {
    Debug::LogWarning("BridgeSpawner.SetSpawnRate: a rate of " + std::to_string(rate) +
                      " s would release every frame; 1 s is used.");
    rate = 1;
  }
  // The release already scheduled keeps its time; the new rate counts from the one after it.
  _spawnRate = rate;
}

void BridgeSpawner::Update() {
  const WorldController* world = WorldController::Instance;
  if (world == nullptr) return;
  const WorldController::GameStateType state = world->GameState();
  if (state == WorldController::GameStateType::GameNotPlaying) {
    _spawnTimmer = 0.0f;
    _nextSpawnTime = 0;
    return;
  }
  if (state == WorldController::GameStateType::GameOver) {
    _spawnTimmer = 0.0f;
    // Set here, the latch makes the first matching frame of the next run clear it instead of
    // releasing.
    _spawnedBridgeWave = true;
    _nextSpawnTime = 0;
  }
  if (!WorldController::IsLivePlay(state)) return;

  _spawnTimmer += GetTime().DeltaTime();
  // With a next time of 5, every frame from 5.0 up to just below 6.0 passes this test until a
  // release moves the schedule on.
  if (static_cast<float>(_nextSpawnTime) != std::trunc(_spawnTimmer)) return;
  // The latch left set by the previous release uses up this frame; the next one in the same second
  // releases.
  if (_spawnedBridgeWave) {
    _spawnedBridgeWave = false;
    return;
  }
  if (const dockTargetPos* target = _bridgeTarget.Get()) {
    SpawnZombie(target->Object().Position());
  } else if (!_missingTargetLogged) {
    Debug::LogError(
        "BridgeSpawner: no dockTargetPos in the spawner's hierarchy; no zombie "
        "is released.");
    _missingTargetLogged = true;
  }
  _spawnedBridgeWave = true;
  // Advances even when no landing point was found, so the timing stays regular. A release at
  // second 5 with rate 5 sets 10.
  _nextSpawnTime += _spawnRate;
}

void BridgeSpawner::SpawnZombie(Vector3 boatLocation) {
  PoolController* pools = PoolController::Instance;
  if (pools == nullptr) {
    Debug::LogError("BridgeSpawner.SpawnZombie: there is no pool controller.");
    return;
  }
  SceneObject* object = pools->GetPooledObject(PoolController::PoolType::Zombie);
  if (object == nullptr) return;
  auto* zombie = object->GetComponent<Zombie>();
  if (zombie == nullptr) {
    Debug::LogError("BridgeSpawner.SpawnZombie: the Zombie pool's object carries no Zombie.");
    pools->ReturnPooledObject(PoolController::PoolType::Zombie, *object);
    return;
  }
  if (auto* animator = object->GetComponentInChildren<Animator>(true)) animator->Play("Idle");
  // Made a sibling of the spawner, so the zombie does not follow the spawner's own transform.
  object->SetParent(Object().Parent());
  object->SetActive(true);
  // A pooled zombie may still hold the health of its earlier use, so it is set anew before it
  // walks.
  zombie->SetHealth(kReleasedZombieHealth);
  zombie->SetAnimationState();
  zombie->setUp(Zombie::ZombieType::Zsmall, Object().Position(), boatLocation,
                Zombie::ZombieState::LeaveShip);
}

}  // namespace hs
