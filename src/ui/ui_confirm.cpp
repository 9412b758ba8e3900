/*
 * Lets one dialog serve several questions: an opener stores the question in _confirm together with
 * its texts, and Yes later picks the action from that value. Setup runs before the request to
 * UIController, so the words are in place by the time the dialog is shown. Answers that switch
 * screens first check that those screens exist, then change the game and the record, and then
 * close and open screens. The other controllers are reached through their Instance pointers, and a
 * null one is skipped or ends the answer early.
 */
#include "ui/ui_confirm.hpp"

#include <string>

#include "host/services/app_control.hpp"
#include "host/ui/button.hpp"
#include "host/ui/text.hpp"
#include "progression/game_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "ui/currency_text.hpp"

namespace hs {

namespace {

using UIType = UIController::UIType;

// The tags colour the key phrase: red where Yes ends or erases something, green where it gives
// something.
constexpr std::string_view kQuitTitle = "Exit Game";
constexpr std::string_view kQuitContent = "Would you like to <#FF5765FF>exit the game</color>?";
constexpr std::string_view kResetTitle = "Reset Game";
constexpr std::string_view kResetContent =
    "Are you sure you want to <#FF5765FF>reset the game</color>?";
constexpr std::string_view kRewardTitle = "Reward Video Ad";
constexpr std::string_view kAdsDisabledContent =
    "Watch whole video to <#57FF6DFF>remove ads for 1 hour</color>?";
constexpr std::string_view kMissionTitle = "Mission Complete";
constexpr std::string_view kMissionContent =
    "Would you like to claim your <#57FF6DFF>mission reward</color> now?";

// An empty slot is skipped silently, so callers that depend on the screen check it with
// NeedScreens first.
void ShowScreen(UIController& controller, UIType type, bool background) {
  if (UIScreen* screen = controller.Screen(type)) screen->Display(background);
}

void HideScreen(UIController& controller, UIType type, bool background) {
  if (UIScreen* screen = controller.Screen(type)) screen->Hide(background);
}

}  // namespace

UIConfirm::UIConfirm() : UIConfirm(Config{}) {}
UIConfirm::UIConfirm(Config config) : _config(config) {}

void UIConfirm::Display(bool displayUIBackground) {
  DisplayContract(displayUIBackground);
}

void UIConfirm::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
}

void UIConfirm::Update() {
  PressOnReturn(_config.yesButton.Get());
}

// The question and its texts must change together, because Yes looks at _confirm alone. A missing
// text component only loses its own line; the answer still works.
void UIConfirm::Setup(ConfirmType confirm, std::string_view titleText,
                      std::string_view contentText) {
  _confirm = confirm;
  if (Text* title = _config.titleText.Get()) title->SetText(titleText);
  if (Text* content = _config.contentText.Get()) content->SetText(contentText);
}

// ---------------------------------------------------------------------------------------------
// Openers

void UIConfirm::QuitApplication() {
  Click();
  Setup(ConfirmType::QuitApplication, kQuitTitle, kQuitContent);
  if (UIController* controller = UIController::Instance) controller->DisplayUIConfirm();
}

void UIConfirm::ResetGame() {
  Click();
  Setup(ConfirmType::ResetGame, kResetTitle, kResetContent);
  if (UIController* controller = UIController::Instance) controller->DisplayUIConfirm();
}

// The question quotes the same setting that the debug payout adds, so the two agree. With 20, the
// string "20 " goes through CurrencyInColour and "?" ends the sentence.
void UIConfirm::RewardBasedVideoAdCurrency() {
  Click();
  // TODO(wire): the amount is AdController::AdmobRewardBasedVideoRewardAmount once the ad
  // controller exists; until then the scene hands in the same setting.
  const std::string content =
      "View this ad to receive " +
      CurrencyInColour(std::to_string(_config.rewardBasedVideoRewardAmount) + " ") + "?";
  Setup(ConfirmType::RewardBasedVideoAdCurrency, kRewardTitle, content);
  if (UIController* controller = UIController::Instance) controller->DisplayUIConfirm();
  // TODO(wire): analytics custom event "UIConfirmRewardAd".
}

void UIConfirm::RewardBasedVideoAdsTemporarilyDisabled() {
  Click();
  Setup(ConfirmType::RewardBasedVideoAdsTemporarilyDisabled, kRewardTitle, kAdsDisabledContent);
  if (UIController* controller = UIController::Instance) controller->DisplayUIConfirm();
}

// Unlike the other openers this one plays no click.
void UIConfirm::MissionComplete() {
  Setup(ConfirmType::MissionComplete, kMissionTitle, kMissionContent);
  if (UIController* controller = UIController::Instance) controller->DisplayUIConfirm();
  // TODO(wire): analytics custom event "UIConfirmMission".
}

// ---------------------------------------------------------------------------------------------
// Yes

void UIConfirm::Yes() {
  // There is no default branch, so a compiler can warn when a new ConfirmType has no case here.
  switch (_confirm) {
    case ConfirmType::QuitApplication:
      return YesQuitApplication();
    case ConfirmType::ResetGame:
      return YesResetGame();
    case ConfirmType::RewardBasedVideoAdCurrency:
      return YesRewardBasedVideoAdCurrency();
    case ConfirmType::RewardBasedVideoAdsTemporarilyDisabled:
      return YesRewardBasedVideoAdsTemporarilyDisabled();
    case ConfirmType::MissionComplete:
      return YesMissionComplete();
  }
}

bool UIConfirm::IsDebugBuild() const {
  return GameController::RunningBuild() == GameController::BuildType::DebugBuild;
}

void UIConfirm::YesQuitApplication() {
  // A debug build stays open, as the development editor does.
  if (IsDebugBuild()) return;
  // The record is written before the shell is asked to quit, so the save does not race the
  // shutdown.
  if (SaveGameController* saves = SaveGameController::Instance) saves->SaveGame();
  if (_config.appControl != nullptr) _config.appControl->RequestQuit();
}

void UIConfirm::YesResetGame() {
  UIController* controller = UIController::Instance;
  // Checked before anything is reset: a refusal here leaves the counters, score, coins and record
  // as they were.
  if (controller == nullptr ||
      !controller->NeedScreens({UIType::Confirm, UIType::Options, UIType::MainMenu})) {
    return;
  }
  if (GameController* game = GameController::Instance) {
    game->ResetGameCounters();
    game->SetScore(0, kResetCountDuration);
    game->SetCoin(0, kResetCountDuration);
  }
  if (SaveGameController* saves = SaveGameController::Instance) {
    // Reset first, then write; in the other order the file would keep the old record.
    saves->SaveGameData().ResetGame();
    saves->SaveGame();
  }
  // Screens close from the top down, because the controller's PopUI removes the top entry whatever
  // its type. The dialog takes the shared background with it, so the options screen below passes
  // false.
  Hide(true);
  HideScreen(*controller, UIType::Options, false);
  ShowScreen(*controller, UIType::MainMenu, false);
  // TODO(wire): UIOptions::UpdateGameUI() shows the reset values once the options screen exists.
  Click();
}

void UIConfirm::YesRewardBasedVideoAdCurrency() {
  // With the dialog active, UIHide closes it through HideStackedOverlay, which keeps the
  // background when the dialog was opened over GameOver.
  if (UIController* controller = UIController::Instance) controller->UIHide();
  if (IsDebugBuild()) {
    if (GameController* game = GameController::Instance) {
      game->AddCoin(_config.rewardBasedVideoRewardAmount, kRewardCountDuration);
    }
  } else {
    // TODO(wire): AdController::DisplayRewardBasedVideo(RewardBasedVideoAdType::Currency) once the
    // ad controller exists; it pays when the video completes.
  }
  // TODO(wire): analytics custom event "UIConfirmRewardAdYes".
}

void UIConfirm::YesRewardBasedVideoAdsTemporarilyDisabled() {
  if (UIController* controller = UIController::Instance) controller->UIHide();
  // TODO(wire): AdController::AdsTemporarilyDisabled() in a debug build, else
  // AdController::DisplayRewardBasedVideo(RewardBasedVideoAdType::AdsTemporarilyDisabled), once
  // the ad controller exists.
}

void UIConfirm::YesMissionComplete() {
  UIController* controller = UIController::Instance;
  // Every screen touched below is checked before the first one closes, and the click follows the
  // check, so a refused Yes makes no sound.
  if (controller == nullptr ||
      !controller->NeedScreens({UIType::Confirm, UIType::GameOver, UIType::Game, UIType::MainMenu,
                                UIType::Mission})) {
    return;
  }
  Click();
  Hide(true);
  // GameOver is displayed over the shared background and Game without it, hence the different
  // flags.
  HideScreen(*controller, UIType::GameOver, true);
  HideScreen(*controller, UIType::Game, false);
  ShowScreen(*controller, UIType::MainMenu, false);
  HideScreen(*controller, UIType::MainMenu, false);
  ShowScreen(*controller, UIType::Mission, false);
  // TODO(wire): analytics custom event "UIConfirmMissionYes".
}

}  // namespace hs
