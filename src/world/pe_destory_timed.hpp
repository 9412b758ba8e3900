#pragma once
// Marks a pooled particle effect; pooled effects are stopped by their pool, never destroyed.
// It has no behaviour.

#include "host/core/component.hpp"

namespace hs {

class PEDestoryTimed : public Component {};

}  // namespace hs
