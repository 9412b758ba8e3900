/*
 * Recycles water tiles that touch this object's trigger: Awake narrows the physics layers down to
 * water against water, and OnTriggerEnter2D still checks each arrival for WaterMovement before
 * handing it to the pool.
 */
#include "world/water_shredder.hpp"

#include "host/physics/collider_2d.hpp"
#include "host/core/engine.hpp"
#include "diagnostics/debug.hpp"
#include "host/physics/physics_2d.hpp"
#include "host/core/scene_object.hpp"
#include "world/pool_controller.hpp"
#include "world/water_movement.hpp"

namespace hs {

void OceanShredder::Awake() {
  Object().SetLayer(WaterMovement::kWaterLayer);
  Physics2D* physics = Physics2D::Of(GetEngine());
  if (physics == nullptr) return;  // no contacts at all; the collider logs it
  for (int layer = 0; layer < Physics2D::kLayerCount; ++layer) {
    // The water layer must keep meeting itself, since the tiles and this trigger share it;
    // ignoring that pair too would leave the trigger without contacts.
    if (layer == WaterMovement::kWaterLayer) continue;
    physics->IgnoreLayerCollision(WaterMovement::kWaterLayer, layer);
  }
}

void OceanShredder::OnTriggerEnter2D(Collider2D& other) {
  Debug::Log("Trigger made");
  SceneObject& object = other.Object();
  if (object.GetComponent<WaterMovement>() == nullptr) {
    Debug::LogWarning("OceanShredder: '" + object.Name() +
                      "' is no water tile; it is left where it is.");
    return;
  }
  if (PoolController* pools = PoolController::Instance) {
    pools->ReturnPooledObject(PoolController::PoolType::WaterBackground, object);
  } else {
    Debug::LogError("OceanShredder: no pool controller to take the water tile back.");
  }
}

}  // namespace hs
