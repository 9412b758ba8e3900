#pragma once
// The coin a dead zombie may drop. It waits where it fell until the player walks over it (one
// coin into the wallet, counted up over 0.1 s) or the world returns every pooled object. Any
// other contact (a zombie, a bullet, a sword) is ignored. Its object carries a trigger collider.

#include "host/core/component.hpp"
#include "util/vector.hpp"

namespace hs {

class Coin : public Component {
 public:
  static constexpr int kCoinsPerPickup = 1;
  static constexpr float kCountUpSeconds = 0.1f;

  void setUp(Vector3 position);
  // Back to the IngameCoin pool.
  void DestroyCoin();

  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace hs
