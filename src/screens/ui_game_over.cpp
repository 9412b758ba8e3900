/*
 * Books a finished run into the save record, shows its result and stops game time. Display works
 * on one reference to the record from SaveGameController, while the label writers fetch the record
 * again through the singleton, so the high score has to be raised before they run. Without a save
 * controller Display ends right after DisplayContract. The other controllers are optional: a step
 * whose Instance is null is skipped and the rest still run.
 */
#include "screens/ui_game_over.hpp"

#include <string>

#include "audio/audio_controller.hpp"
#include "host/ui/text.hpp"
#include "marketing/analytics_controller.hpp"
#include "marketing/analytics_events.hpp"
#include "progression/game_controller.hpp"
#include "progression/mission_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "ui/ui_confirm.hpp"
#include "world/fairness_controller.hpp"

namespace hs {

UIGameOver::UIGameOver() : UIGameOver(Config{}) {}
UIGameOver::UIGameOver(Config config) : _config(std::move(config)) {}

void UIGameOver::Display(bool displayUIBackground) {
  DisplayContract(displayUIBackground);
  GameController* game = GameController::Instance;
  SaveGameController* saves = SaveGameController::Instance;
  if (saves == nullptr) return;
  SaveGameData& data = saves->SaveGameData();
  if (game != nullptr) game->SetScore(data.Score, 0.0f);
  // Strictly less, so a tie changes and saves nothing. With a high score of 500, a run of 620
  // makes it 620 and both labels then show 620.
  if (data.HighScore < data.Score) {
    data.HighScore = data.Score;
    saves->SaveGame();
  }
  SetScoreText();
  SetHighScoreText();
  if (AudioController* audio = AudioController::Instance) audio->SetAudioToNormalValue();
  if (game != nullptr) game->IncrementGameOverCounter();

  // Room for the list and the new score at once, so later game overs never grow it.
  data.GameOverScoreList.reserve(static_cast<std::size_t>(kScoreListLength) + 1);
  // The list is newest first. With ten scores stored, the insert makes eleven and the resize drops
  // the last one, the oldest. Equal scores are kept as separate entries.
  data.GameOverScoreList.insert(data.GameOverScoreList.begin(), data.Score);
  if (data.GameOverScoreList.size() > static_cast<std::size_t>(kScoreListLength)) {
    data.GameOverScoreList.resize(static_cast<std::size_t>(kScoreListLength));
  }
  saves->SaveGame();

  if (FairnessController* fairness = FairnessController::Instance) fairness->AdjustFairness();
  // The test stops the count at 0, so it never goes negative here, and the record is saved only
  // when the number changed.
  if (data.AdsDelayCounter > 0) {
    --data.AdsDelayCounter;
    saves->SaveGame();
  }
  // TODO(wire): AdController::CheckInternetConnectionAndRequest() once the ad controller exists.
  if (MissionController* missions = MissionController::Instance;
      missions != nullptr && missions->MissionCompleteDuringGameplay()) {
    if (UIController* controller = UIController::Instance) {
      if (hs::UIConfirm* confirm = controller->UIConfirm()) confirm->MissionComplete();
    }
    // Cleared even when no dialog could be shown, so the next game over does not bring up the same
    // completion again.
    missions->SetMissionCompleteDuringGameplay(false);
  }
  // TODO(wire): UIRateGame::CanDisplay() once the rate prompt exists; until then it never may.
  const bool rateGameMayShow = false;
  if (!rateGameMayShow) {
    // TODO(wire): AdController::HideBanner() and AdController::DisplayInterstitial().
  } else if (_config.platform != RuntimePlatform::IPhonePlayer) {
    if (UIController* controller = UIController::Instance) controller->DisplayUIRateGame();
  }
  if (!rateGameMayShow) {
    // TODO(wire): AdController::DisplayBanner().
  }
  if (AnalyticsController* analytics = AnalyticsController::Instance) {
    analytics->CustomEvent(AnalyticsEvent::kUIGameOver);
  }
  if (game != nullptr) game->PauseGame();
}

void UIGameOver::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  if (GameController* game = GameController::Instance) game->ResumeGame();
  // TODO(wire): AdController::HideBanner() once the ad controller exists.
}

// Reads the saved Score, not the on-screen counter, so a running count does not affect it. 12500
// is written as "Score: 12,500". Without a label or a save controller nothing is written.
void UIGameOver::SetScoreText() {
  const SaveGameController* saves = SaveGameController::Instance;
  Text* label = _config.scoreText.Get();
  if (saves == nullptr || label == nullptr) return;
  label->SetText(kScorePrefix +
                 GameController::NumberToStringCommaNumber(saves->SaveGameData().Score));
}

void UIGameOver::SetHighScoreText() {
  const SaveGameController* saves = SaveGameController::Instance;
  Text* label = _config.highScoreText.Get();
  if (saves == nullptr || label == nullptr) return;
  label->SetText(kHighScorePrefix +
                 GameController::NumberToStringCommaNumber(saves->SaveGameData().HighScore));
}

}  // namespace hs
