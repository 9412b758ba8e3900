#include "player/catapult.hpp"

namespace hs {

void Catapolt::Awake() {}
void Catapolt::OnTriggerStay2D(Collider2D&) {}
void Catapolt::FIre() {}

}  // namespace hs
