#pragma once
// The trigger left of the view that recycles the water strip: a water tile entering it goes back
// to the WaterBackground pool ("Trigger made" is logged). Only objects carrying WaterMovement are
// returned; anything else that reaches it is left alone (and logged as a set-up mistake).
//
// When it is created it moves its own object to WaterMovement::kWaterLayer and makes that layer
// meet no other, so nothing but water tiles reaches it.

#include "host/core/component.hpp"

namespace hs {

class OceanShredder : public Component {
 public:
  void Awake() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace hs
