#pragma once
// The main menu: the full screen the game opens on and comes back to between runs. Its buttons
// ask the screen controller for the HUD (play), the shop, the mission panel, the options and the
// credits; Back on it asks "Exit Game".
//
// DISPLAY, after the contract steps, in order:
//   1. a run played in this process (GameController::GamePlayCounter >= 1) is cleared from the
//      scene (WorldController::ClearGame);
//   2. the first display for this save record (its GamePlayCounter <= 0) sends "GameFirstPlay";
//   3. the record's GamePlayCounter + 1 is saved: the saved counter counts main-menu displays;
//   4. the first display of the process starts the marketing sequence, later ones show the
//      cross-promotion at once;
//   5. the unclaimed-mission badge (IsMissionUnclaimed).
// HIDE: the contract steps, then the cross-promotion is hidden.
//
// BADGE. Shown while missions are enabled and a completed mission's reward waits, hidden
// otherwise.

#include "host/core/object_handle.hpp"
#include "ui/ui_screen.hpp"

namespace hs {

class UIMainMenu : public UIScreen {
 public:
  // Values set with the scene.
  struct Config {
    bool missionEnabled = true;
    ObjectHandle missionBadge;  // the unclaimed-reward badge on the missions button
  };

  UIMainMenu();
  explicit UIMainMenu(Config config);

  UIController::UIType Type() const override { return UIController::UIType::MainMenu; }
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;

  void IsMissionUnclaimed();

  bool FirstTimeMainMenuDisplayed() const { return _firstTimeMainMenuDisplayed; }
  const Config& GetConfig() const { return _config; }

 private:
  void CountDisplay();
  void ShowBadge(bool shown);

  Config _config;
  bool _firstTimeMainMenuDisplayed = true;
};

}  // namespace hs
