/*
 * Couples showing and hiding the pause overlay with pausing and resuming the game.
 */
#include "ui/ui_pause.hpp"

#include "progression/game_controller.hpp"

namespace hs {

void UIPause::Awake() {
  UIScreen::Awake();
  IPauseScreen::Provide();
}

void UIPause::Display(bool displayUIBackground) {
  // Returning before the contract steps means nothing is pushed on the screen stack, so there is
  // no entry for a later Hide to pop.
  if (!_pauseEnabled) return;
  DisplayContract(displayUIBackground);
  if (GameController* game = GameController::Instance) game->PauseGame();
  // TODO(wire): AdController::CheckInternetConnectionAndRequest() once the ad controller exists.
}

void UIPause::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  if (GameController* game = GameController::Instance) game->ResumeGame();
}

}  // namespace hs
