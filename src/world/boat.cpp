/*
 * Moves a pooled boat towards its scene marker and keeps it stocked with pooled zombies. Start
 * gathers the markers, setUp picks one by index and switches movement on, and Update then sails
 * and reloads according to the world's state. The zombie list links the parts: setUp and Update
 * fill it, removeZombie shortens it, and an empty list after arrival brings a new load.
 */
#include "world/boat.hpp"

#include <cmath>
#include <string>

#include "host/core/engine.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/scene_object.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/core/time.hpp"
#include "world/boat_target.hpp"
#include "world/pool_controller.hpp"
#include "world/zombie.hpp"

namespace hs {

namespace {

constexpr int kZombiesAboard = 3;

}  // namespace

void Boat::Awake() {
  sprite = GetComponent<SpriteRenderer>();
  hasArrived = false;
}

void Boat::Start() {
  std::vector<BoatTarget*> found;
  GetEngine().FindObjectsOfType<BoatTarget>(found);
  // Cleared first so that a repeated Start cannot list a marker twice, which would shift the
  // indices that setUp's target refers to.
  boatTargets.clear();
  for (BoatTarget* target : found) boatTargets.emplace_back(target);
}

void Boat::setUp(Vector3 position, float gameTime, int target, boatWaveType type) {
  switch (target) {
    case 0: {
      Object().SetPosition(position);
      const Vector3 scale = Object().LocalScale();
      // Negating the current x scale flips the boat relative to how it faces now, so a second
      // launch with target 0 flips it back.
      Object().SetLocalScale({-scale.x, scale.y, 0.0f});
      distinationTarget = 0;
      moveBoat = true;
      SpawnZombies(zombieList, gameTime);
      break;
    }
    // This boat sails without loading; Update fills it once it has arrived.
    case 1:
      Object().SetPosition(position);
      distinationTarget = 1;
      moveBoat = true;
      break;
    case 2:
      Object().SetPosition(position);
      if (type == boatWaveType::Single_Top && sprite != nullptr) sprite->SetSortingOrder(0);
      distinationTarget = 2;
      moveBoat = true;
      SpawnZombies(zombieList, gameTime);
      break;
    default:
      break;
  }
  _boatWaveType = type;
  // Each launch may report a missing marker once more.
  _missingTargetLogged = false;
}

void Boat::SpawnZombies(std::vector<ComponentHandle<Zombie>>& zombies, float /*gameTime*/) {
  PoolController* pools = PoolController::Instance;
  if (pools == nullptr) {
    Debug::LogError("Boat.SpawnZombies: there is no pool controller.");
    return;
  }
  for (int i = 0; i < kZombiesAboard; ++i) {
    SceneObject* object = pools->GetPooledObject(PoolController::PoolType::Zombie);
    // The load ends early here, but zombies already taken stay aboard and in the list.
    if (object == nullptr) return;
    auto* zombie = object->GetComponent<Zombie>();
    if (zombie == nullptr) {
      Debug::LogError("Boat.SpawnZombies: the Zombie pool's object carries no Zombie.");
      // Handed back because nothing else would hold this object once the method returns.
      pools->ReturnPooledObject(PoolController::PoolType::Zombie, *object);
      return;
    }
    object->SetParent(&Object());
    object->SetActive(true);
    zombies.emplace_back(zombie);
  }
}

void Boat::removeZombie(int index) {
  // Erasing shifts the later zombies down by one, so a caller removing several should go from the
  // highest index to the lowest.
  if (index < 0 || index >= ZombieCount()) return;
  zombieList.erase(zombieList.begin() + index);
}

Zombie* Boat::ZombieAt(int index) const {
  if (index < 0 || index >= ZombieCount()) return nullptr;
  // The result can be null even for a valid index, when the handle no longer leads to a zombie.
  return zombieList[static_cast<std::size_t>(index)].Get();
}

void Boat::Update() {
  const WorldController* world = WorldController::Instance;
  if (world == nullptr) return;
  const WorldController::GameStateType state = world->GameState();
  if (state == WorldController::GameStateType::GameNotPlaying) return;
  if (state == WorldController::GameStateType::GameOver) {
    if (PoolController* pools = PoolController::Instance) {
      pools->ReturnPooledObject(PoolController::PoolType::Boat, Object());
    }
  }
  if (moveBoat) Sail();
  // Removing the last zombie of an arrived boat therefore brings three more on the next such
  // frame.
  if (hasArrived && zombieList.empty() && _health > 0.0f) {
    SpawnZombies(zombieList, world->getGameTime());
  }
}

void Boat::Sail() {
  const BoatTarget* marker =
      distinationTarget >= 0 && distinationTarget < static_cast<int>(boatTargets.size())
          ? boatTargets[static_cast<std::size_t>(distinationTarget)].Get()
          : nullptr;
  if (marker == nullptr) {
    // Sail runs every frame, so the flag keeps one missing marker from filling the log.
    if (!_missingTargetLogged) {
      Debug::LogError("Boat: there is no BoatTarget " + std::to_string(distinationTarget) +
                      " in the scene (found " + std::to_string(boatTargets.size()) +
                      "); the boat stays where it is.");
      _missingTargetLogged = true;
    }
    return;
  }
  const Vector3 markerPosition = marker->Object().Position();
  const Vector3 dir = (markerPosition - Object().Position()).Normalized();
  // Scaling by frame time keeps the speed independent of frame rate: at 3 units per second, a 0.02
  // s frame moves 0.06 units.
  const float step = _speed * GetTime().DeltaTime();
  Object().Translate({dir.x * step, dir.y * step, 0.0f});
  const float boatX = std::trunc(Object().Position().x);
  const float markerX = std::trunc(markerPosition.x);
  // Truncation gives a tolerance of under one unit: a boat at 4.8 matches a marker at 4.1, since
  // both become 4. The flag is set here and not cleared when the boat moves on.
  if (std::fabs(boatX) == std::fabs(markerX) && boatX != 0.0f) hasArrived = true;
}

}  // namespace hs
