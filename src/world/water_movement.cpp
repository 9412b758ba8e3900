/*
 * Scrolls a water tile left during live play and has it bring in its successor from the
 * WaterBackground pool. Each tile carries its own Pooled flag, which limits it to one successor
 * per use; SetUp clears the flag when the tile is laid again.
 */
#include "world/water_movement.hpp"

#include "diagnostics/debug.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/time.hpp"
#include "world/pool_controller.hpp"
#include "world/world_controller.hpp"

namespace hs {

void WaterMovement::Awake() {
  Object().SetLayer(kWaterLayer);
}

void WaterMovement::Update() {
  const WorldController* world = WorldController::Instance;
  if (world == nullptr || !world->IsLivePlay()) return;
  const float step = static_cast<float>(_speed) * GetTime().DeltaTime();
  Object().Translate({-step, 0.0f, 0.0f});
  // A frame's step can jump past the mark, hence at or below. At speed 5, a tile laid at x 50
  // covers the 68 units in 13.6 seconds.
  if (Object().Position().x <= kRelayX && !Pooled) {
    PoolWater();
    Pooled = true;
  }
}

void WaterMovement::SetUp(Vector3 position, bool first) {
  Object().SetPosition(first ? position : kLayAt);
  Pooled = false;
}

void WaterMovement::PoolWater() {
  WorldController* world = WorldController::Instance;
  PoolController* pools = PoolController::Instance;
  if (world == nullptr || pools == nullptr) {
    Debug::LogError(
        "WaterMovement.PoolWater: no world or pool controller to lay the next tile.");
    return;
  }
  SceneObject* next = pools->GetPooledObject(PoolController::PoolType::WaterBackground);
  if (next == nullptr) return;  // the pool has logged it
  auto* tile = next->GetComponent<WaterMovement>();
  if (tile == nullptr) {
    Debug::LogError("WaterMovement.PoolWater: the WaterBackground pool gave '" + next->Name() +
                    "', which carries no WaterMovement.");
    return;
  }
  // Moves the tile out of the pool's container; left there, it would be handed out again on the
  // next request.
  next->SetParent(&world->Object());
  next->SetActive(true);
  tile->SetUp(Object().Position(), false);
}

}  // namespace hs
