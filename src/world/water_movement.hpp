#pragma once
// One tile of the endless water strip. During live play (GamePlaying or GameContinuePlaying) it
// scrolls left at _speed; on the frame its x reaches kRelayX it lays the next tile at kLayX, once.
// Tiles start about 68 units apart, so the strip never ends while play is live; outside live
// play the water stands still. Tiles leave through the OceanShredder or a return-all.
//
// The tile's object is put on kWaterLayer when it is created: the shredder meets that layer only.

#include "host/core/component.hpp"
#include "util/vector.hpp"

namespace hs {

class WaterMovement : public Component {
 public:
  static constexpr int kWaterLayer = 4;     // the only layer the shredder meets
  static constexpr float kRelayX = -18.0f;  // world x at or below which the next tile is laid
  static constexpr Vector3 kLayAt{50.0f, 0.0f, 0.0f};

  // Values set with the scene.
  struct Settings {
    int speed = 5;  // world units per second, leftwards
  };

  WaterMovement() = default;
  explicit WaterMovement(Settings settings) : _speed(settings.speed) {}

  void Awake() override;
  void Update() override;

  // The first tile goes to `position`; any later one to kLayAt, whatever `position` says.
  // Pooled := false.
  void SetUp(Vector3 position, bool first);
  // Lays the next tile: one from the WaterBackground pool, under the world controller's object,
  // active, set up as a later tile. Logged and skipped when the pool or the world is missing.
  void PoolWater();

  int Speed() const { return _speed; }
  bool IsPooled() const { return Pooled; }

 private:
  int _speed = 5;       // world units per second
  bool Pooled = false;  // this tile has already laid the next one
};

}  // namespace hs
