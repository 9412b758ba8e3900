#include "world/top_bar.hpp"

namespace hs {

void TopBar::Awake() {}
void TopBar::Update() {}

}  // namespace hs
