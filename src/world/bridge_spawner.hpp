#pragma once
// Releases one zombie every _spawnRate seconds of live play; the zombie walks from the spawner
// to its landing point (the first dockTargetPos in the spawner's own hierarchy), then goes for
// the player.
//
// SCHEDULE: _spawnTimmer counts live-play seconds; when its whole second equals _nextSpawnTime
// a release happens, latched so that each release takes two frames within that second: a set
// latch is only cleared on the first such frame. From the menu the latch is open, so the first
// release comes on the first live frame, then one every 5 s (on the second frame of its whole
// second). A game over re-arms the latch and clears the schedule, so the next run's first
// release comes one frame later. It relies on at least two frames in every whole second, which
// the engine's delta cap (1/3 s) guarantees. Live play includes the run after a continue.

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "util/vector.hpp"

namespace hs {

class dockTargetPos;

class BridgeSpawner : public Component {
 public:
  static constexpr int kDefaultSpawnRate = 5;  // seconds

  void Start() override;
  void Update() override;

  // One zombie from the pool, under the spawner's parent, walking from the spawner to
  // `boatLocation`. Skipped (logged) when the pool yields nothing.
  void SpawnZombie(Vector3 boatLocation);
  // Seconds between releases; values below 1 are raised to 1 (logged). The first frame sets it
  // back to 5.
  void SetSpawnRate(int rate);
  int SpawnRate() const { return _spawnRate; }

  float SpawnTimmer() const { return _spawnTimmer; }
  int NextSpawnTime() const { return _nextSpawnTime; }
  bool SpawnedBridgeWave() const { return _spawnedBridgeWave; }
  dockTargetPos* BridgeTarget() const { return _bridgeTarget.Get(); }

 private:
  int _spawnRate = kDefaultSpawnRate;  // seconds
  float _spawnTimmer = 0.0f;           // seconds of live play counted by this spawner
  bool _spawnedBridgeWave = false;
  ComponentHandle<dockTargetPos> _bridgeTarget;  // BridgeTarget
  int _nextSpawnTime = 0;                        // whole second of _spawnTimmer of the next release
  bool _missingTargetLogged = false;
};

}  // namespace hs
