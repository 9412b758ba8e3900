#include "world/coin.hpp"

namespace hs {

void Coin::setUp(Vector3) {}
void Coin::DestroyCoin() {}
void Coin::OnTriggerEnter2D(Collider2D&) {}

}  // namespace hs
