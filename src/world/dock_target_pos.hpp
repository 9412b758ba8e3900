#pragma once
// Marks a bridge spawner's landing point: its zombies walk here first.

#include "host/core/component.hpp"

namespace hs {

class dockTargetPos : public Component {};

}  // namespace hs
