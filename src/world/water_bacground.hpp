#pragma once
// Marks the object the water strip is laid out from, so the scene and the world can find it.
// It has no behaviour.

#include "host/core/component.hpp"

namespace hs {

class WaterBacground : public Component {};

}  // namespace hs
