#pragma once
// Marks the health gauge's object in the in-game canvas; the player fills the gauge itself.
// It has no behaviour.

#include "host/core/component.hpp"

namespace hs {

class UIHealth : public Component {};

}  // namespace hs
