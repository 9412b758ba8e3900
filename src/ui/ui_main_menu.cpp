#include "ui/ui_main_menu.hpp"

#include "host/core/scene_object.hpp"
#include "progression/game_controller.hpp"
#include "progression/mission_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "util/saturating_int.hpp"
#include "world/world_controller.hpp"

namespace hs {

UIMainMenu::UIMainMenu() : UIMainMenu(Config{}) {}
UIMainMenu::UIMainMenu(Config config) : _config(config) {}

void UIMainMenu::Display(bool displayUIBackground) {
  DisplayContract(displayUIBackground);
  const GameController* game = GameController::Instance;
  if (game != nullptr && game->GamePlayCounter() >= 1) {
    if (WorldController* world = WorldController::Instance) world->ClearGame();
  }
  CountDisplay();
  if (_firstTimeMainMenuDisplayed) {
    _firstTimeMainMenuDisplayed = false;
    // TODO(wire): the marketing sequence (DisplayMarketing): test
    // UIMarketingController::CrossPromotionGameLoaded now and after every 0.1 s of game time,
    // then UIMarketingController::DisplayCrossPromotion(), once the cross-promotion exists.
  } else {
    // TODO(wire): UIMarketingController::DisplayCrossPromotion() once the cross-promotion exists.
  }
  IsMissionUnclaimed();
}

void UIMainMenu::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  // TODO(wire): UIMarketingController::HideCrossPromotion() once the cross-promotion exists.
}

void UIMainMenu::CountDisplay() {
  SaveGameController* saves = SaveGameController::Instance;
  if (saves == nullptr) return;
  SaveGameData& data = saves->SaveGameData();
  if (data.GamePlayCounter <= 0) {
    // TODO(wire): analytics custom event "GameFirstPlay".
  }
  data.GamePlayCounter = SaturatingInt::Add(data.GamePlayCounter, 1);
  saves->SaveGame();
}

void UIMainMenu::IsMissionUnclaimed() {
  const MissionController* missions = MissionController::Instance;
  ShowBadge(_config.missionEnabled && missions != nullptr && missions->IsMissionUnclaimed());
}

void UIMainMenu::ShowBadge(bool shown) {
  SceneObject* badge = _config.missionBadge.Get();
  if (badge == nullptr) return;
  // TODO(wire): the badge's UIRectScaleAnimator: StartAnimation() after showing it,
  // StopAnimation() before hiding it, once the property animators exist.
  badge->SetActive(shown);
}

}  // namespace hs
