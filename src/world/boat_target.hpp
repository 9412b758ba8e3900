#pragma once
// Marks a boat's destination; boats index the scene's markers in hierarchy order (0, 1, 2).

#include "host/core/component.hpp"

namespace hs {

class BoatTarget : public Component {};

}  // namespace hs
