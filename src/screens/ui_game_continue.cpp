/*
 * Offers one continue per run and turns the player's answer, or the lack of one, into a call on
 * the world controller. Display either reports failure at once or pauses the game and starts the
 * bar; Update runs the bar down and closes the screen. _selectedYes links the buttons to Hide,
 * which reports failure unless it is set. _gameContinueUsed blocks further offers until
 * GameContinueReset, which UIGame::Display calls for each new run.
 */
#include "screens/ui_game_continue.hpp"

#include "audio/audio_controller.hpp"
#include "host/ui/image.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/time.hpp"
#include "marketing/analytics_controller.hpp"
#include "marketing/analytics_events.hpp"
#include "progression/game_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "world/world_controller.hpp"

namespace hs {

namespace {

void ReportFailureToWorld() {
  if (WorldController* world = WorldController::Instance) {
    world->UIGameContinueFailed();
  } else {
    Debug::LogError("UIGameContinue: there is no world controller to end the run.");
  }
}

}  // namespace

UIGameContinue::UIGameContinue() : UIGameContinue(Config{}) {}
UIGameContinue::UIGameContinue(Config config) : _config(std::move(config)) {}

void UIGameContinue::Display(bool displayUIBackground) {
  GameController* game = GameController::Instance;
  // The used flag also records that no offer can be made. Any reason below sets it, and it then
  // holds for the rest of the run, even if the network returns.
  if (game != nullptr && !game->CheckInternetAvailability()) _gameContinueUsed = true;
  if (_config.platform == RuntimePlatform::Android ||
      _config.platform == RuntimePlatform::IPhonePlayer) {
    // TODO(wire): AdController::IsRewardBasedVideoAdLoaded() once the ad controller exists;
    // without it no rewarded video is ever loaded on a phone.
    _gameContinueUsed = true;
  }
  if (!_config.gameContinueEnabled) _gameContinueUsed = true;
  // Returns before the screen contract and the pause, so a skipped offer leaves game time
  // untouched.
  if (_gameContinueUsed) {
    ReportFailureToWorld();
    return;
  }
  DisplayContract(displayUIBackground);
  if (AnalyticsController* analytics = AnalyticsController::Instance) {
    analytics->CustomEvent(AnalyticsEvent::kUIGameContinue);
  }
  if (game != nullptr) {
    if (const SaveGameController* saves = SaveGameController::Instance) {
      game->SetScore(saves->SaveGameData().Score, 0.0f);
    }
  }
  _timerEnabled = true;
  // Spent on being shown, not on being accepted, so a declined offer does not come back in the
  // same run.
  _gameContinueUsed = true;
  _timer = _config.maxTime;
  if (game != nullptr) game->PauseGame();
  // Must come before the new delay: it stops a routine left from an earlier offer and clears
  // _displayingNoButton, which would otherwise make DisplayNoButtonOnDelay return without starting
  // one.
  HideNoButton();
  DisplayNoButtonOnDelay();
}

void UIGameContinue::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  if (GameController* game = GameController::Instance) game->ResumeGame();
  HideNoButton();
  _timerEnabled = false;
  // The choice is read before it is cleared for the next offer. Time has already resumed when the
  // world hears of the failure.
  if (!_selectedYes) ReportFailureToWorld();
  _selectedYes = false;
}

void UIGameContinue::Update() {
  if (!_timerEnabled) return;
  if (!(_config.maxTime > 0.0f)) {
    // An offer with no length closes at once (and never divides by it).
    Close();
    return;
  }
  // Unscaled time, because the offer pauses the game and scaled time would not move the bar.
  _timer -= GetTime().UnscaledDeltaTime();
  if (_timer < 0.0f) return;
  // With maxTime 10, counting down closes at a fill of 0.008, when 0.08 s are left; counting up
  // reaches 0.992 at the same moment.
  const float f = _timer / _config.maxTime;
  if (_config.countUp) {
    _amount = 1.0f - f;
    SetProgressBarAmount(_amount);
    if (_amount >= kCloseAboveFill) Close();
  } else {
    _amount = f;
    SetProgressBarAmount(_amount);
    if (_amount <= kCloseBelowFill) Close();
  }
}

void UIGameContinue::Close() {
  // Stopped first, so that Update cannot ask for the close again.
  _timerEnabled = false;
  if (UIController* controller = UIController::Instance) controller->UIHide();
}

void UIGameContinue::SetProgressBarAmount(float amount) {
  if (Image* bar = _config.progressBarImage.Get()) bar->SetFillAmount(amount);
}

void UIGameContinue::Yes() {
  if (AudioController* audio = AudioController::Instance) {
    audio->PlaySoundEffect(AudioController::SoundEffectType::ButtonClick);
  }
  // Stopping the timer keeps the bar from closing the offer while a video is awaited. _selectedYes
  // must be set before the screen hides, or Hide would report a failure for an accepted continue.
  _timerEnabled = false;
  _selectedYes = true;
  GameController* game = GameController::Instance;
  if (GameController::RunningBuild() == GameController::BuildType::DebugBuild) {
    if (UIController* controller = UIController::Instance) controller->UIHide();
    GameContinue();
    if (game != nullptr) game->ResumeGame();
    return;
  }
  // TODO(wire): AdController::DisplayRewardBasedVideo(RewardBasedVideoAdType::GameContinue) once
  // the ad controller exists; it answers through RewardedVideoOutcome (plus the "no reward ads"
  // message when none can be shown).
}

void UIGameContinue::No() {
  // A decline always reports failure, even when Yes was pressed while a video was awaited.
  _selectedYes = false;
  _timerEnabled = false;
  if (UIController* controller = UIController::Instance) controller->UIHide();
}

void UIGameContinue::RewardedVideoOutcome(bool paidOut) {
  UIController* controller = UIController::Instance;
  if (controller == nullptr || controller->ActiveUI() != UIController::UIType::GameContinue ||
      !_selectedYes) {
    Debug::Log(
        "UIGameContinue: a rewarded video answered after the continue offer closed; "
        "ignored.");
    return;
  }
  // _selectedYes is still true here, so Hide reports no failure, and the outcome is settled by the
  // branches below.
  controller->UIHide();
  if (paidOut) {
    GameContinue();
  } else {
    controller->DisplayUIGameOver();
  }
}

void UIGameContinue::GameContinue() {
  _gameContinueUsed = true;
  if (WorldController* world = WorldController::Instance) world->UIGameContinuePassed();
}

void UIGameContinue::DisplayNoButtonOnDelay() {
  // A second call while a delay is pending or the button is showing does nothing, so only one
  // routine runs at a time.
  if (_displayingNoButton) return;
  _noButtonDelay = StartRoutine(ShowNoButtonAfterDelay());
  _noButtonDelayStarted = true;
  _displayingNoButton = true;
}

Routine UIGameContinue::ShowNoButtonAfterDelay() {
  // Real time again: a wait on game time would not finish during the pause.
  co_await WaitSecondsRealtime{kNoButtonDelay};
  SetNoButtonShown(true);
}

void UIGameContinue::HideNoButton() {
  // Before the first delay there is no routine to stop, and the button is left as the scene set
  // it.
  if (!_noButtonDelayStarted) return;
  StopRoutine(_noButtonDelay);
  _displayingNoButton = false;
  SetNoButtonShown(false);
}

void UIGameContinue::SetNoButtonShown(bool shown) const {
  if (SceneObject* button = _config.noButton.Get()) button->SetActive(shown);
}

}  // namespace hs
