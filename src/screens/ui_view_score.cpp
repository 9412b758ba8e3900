/*
 * Reads Score from the save record on each call and keeps no copy.
 */
#include "screens/ui_view_score.hpp"

#include "progression/save_game_controller.hpp"

namespace hs {

int UIViewScore::FollowedValue() const {
  const SaveGameController* save = SaveGameController::Instance;
  return save != nullptr ? save->SaveGameData().Score : 0;
}

}  // namespace hs
