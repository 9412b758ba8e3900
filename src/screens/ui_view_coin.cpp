/*
 * Reads Coin from the save record on each call and keeps no copy.
 */
#include "screens/ui_view_coin.hpp"

#include "progression/save_game_controller.hpp"

namespace hs {

int UIViewCoin::FollowedValue() const {
  const SaveGameController* save = SaveGameController::Instance;
  return save != nullptr ? save->SaveGameData().Coin : 0;
}

}  // namespace hs
