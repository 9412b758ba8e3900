/*
 * Places a dropped coin and, when something carrying a PlayerController touches it, pays it into
 * the game controller and hands its object back to the pool.
 */
#include "world/coin.hpp"

#include "host/physics/collider_2d.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/scene_object.hpp"
#include "player/player_controller.hpp"
#include "progression/game_controller.hpp"
#include "world/pool_controller.hpp"

namespace hs {

void Coin::setUp(Vector3 position) {
  Object().SetPosition(position);
}

void Coin::DestroyCoin() {
  if (PoolController* pools = PoolController::Instance) {
    pools->ReturnPooledObject(PoolController::PoolType::IngameCoin, Object());
  } else {
    // Without a pool the coin's object simply stays in the scene.
    Debug::LogError("Coin: there is no pool controller to take the coin back.");
  }
}

void Coin::OnTriggerEnter2D(Collider2D& other) {
  if (other.Object().GetComponent<PlayerController>() == nullptr) return;
  GameController* game = GameController::Instance;
  if (game == nullptr) {
    // Left lying rather than lost: nothing could have counted it.
    Debug::LogError("Coin: there is no game controller to add the coin to.");
    return;
  }
  // Paid before the return, because after DestroyCoin the object belongs to the pool and may be
  // reused.
  game->AddCoin(kCoinsPerPickup, kCountUpSeconds);
  DestroyCoin();
}

}  // namespace hs
