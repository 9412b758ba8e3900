#include "world/bg_disable.hpp"

namespace hs {

void BGdisable::Start() {}
void BGdisable::Update() {}

}  // namespace hs
