#pragma once
// Names a bridge in the scene; no behaviour.

#include "host/core/component.hpp"

namespace hs {

class Bridge : public Component {};

}  // namespace hs
