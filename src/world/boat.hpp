#pragma once
// A boat that sails from off-screen towards one of the scene's BoatTarget markers carrying three
// zombies from the pool (loaded at set-up for destinations 0 and 2, on arrival for 1). It keeps
// homing on its marker after arriving, and returns itself to the Boat pool when the world enters
// GameOver. Launched only through the world's boat-wave entry point.
//
// Arrival: the boat's and the marker's x, each truncated to an integer, have equal absolute
// values and the boat's is not 0 (so a marker near x = 0 is never reached).
// A boat taken from the pool again keeps hasArrived and its zombie list from its last trip.

#include <vector>

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "util/vector.hpp"
#include "world/world_controller.hpp"

namespace hs {

class BoatTarget;
class SpriteRenderer;
class Zombie;

class Boat : public Component {
 public:
  using boatWaveType = WorldController::boatWaveType;

  void Awake() override;
  void Start() override;
  void Update() override;

  // Places and launches the boat towards marker `target` (0 mirrors the boat; 2 on a Single_Top
  // wave draws it behind). Any other target only records the wave type.
  void setUp(Vector3 position, float gameTime, int target, boatWaveType type);
  // Takes three zombies from the pool, under the boat, into `zombieList`; they keep the state
  // they were pooled with. Skips (logs) what the pool cannot give.
  void SpawnZombies(std::vector<ComponentHandle<Zombie>>& zombieList, float gameTime);

  bool getArrived() const { return hasArrived; }
  int getDestinationTarget() const { return distinationTarget; }
  bool isDead() const { return _health <= 0.0f; }
  // Out-of-range indices are ignored.
  void removeZombie(int index);
  boatWaveType BoatWaveType() const { return _boatWaveType; }
  void SetBoatWaveType(boatWaveType type) { _boatWaveType = type; }

  float Speed() const { return _speed; }
  void SetSpeed(float unitsPerSecond) { _speed = unitsPerSecond; }
  bool IsMoving() const { return moveBoat; }
  int ZombieCount() const { return static_cast<int>(zombieList.size()); }
  Zombie* ZombieAt(int index) const;

 private:
  void Sail();

  SpriteRenderer* sprite = nullptr;
  float _health = 100.0f;  // zombies are unloaded only while above 0; nothing lowers it
  float _speed = 3.0f;     // units per second
  std::vector<ComponentHandle<Zombie>> zombieList;
  std::vector<ComponentHandle<BoatTarget>> boatTargets;  // the scene's markers, found in Start
  int distinationTarget = 0;
  bool moveBoat = false;
  bool hasArrived = false;
  boatWaveType _boatWaveType = boatWaveType::Single_Left;
  bool _missingTargetLogged = false;
};

}  // namespace hs
