#include "world/water_movement.hpp"

namespace hs {

void WaterMovement::Awake() {}
void WaterMovement::Update() {}
void WaterMovement::SetUp(Vector3, bool) {}
void WaterMovement::PoolWater() {}

}  // namespace hs
