#pragma once
// The continue offer: once per run, when the player's health runs out, a bar runs down over
// _maxTime seconds of real time (game time is paused), No shows after 0.7 s of real time, and
// Yes plays a rewarded video (a DebugBuild grants the continue at once).
//
// OUTCOMES. Yes with the video paid out: the screen closes (time resumes) and the world goes on
// with the run (UIGameContinuePassed). No, the bar running out, or a video not paid out: the
// screen closes and reports failure to the world (UIGameContinueFailed), which brings the
// game-over screen. No() always reports failure, even after Yes was pressed. With no network (or,
// on phones, no video loaded) the offer is skipped: the failure is reported at once and nothing
// is shown or pushed.
//
// BAR. Every frame while the clock runs: _timer -= real frame time; a negative _timer does
// nothing more (a long frame that jumps past the threshold leaves the offer waiting for Yes or
// No); otherwise the fill is _timer / _maxTime (1 - that with _countUp) and the screen closes
// through UIController::UIHide once the fill reaches 0.008 (0.992 counting up). A _maxTime of
// 0 or less closes the offer on its first frame.

#include "host/core/component_handle.hpp"
#include "host/core/object_handle.hpp"
#include "host/core/routine.hpp"
#include "ui/ui_screen.hpp"

namespace hs {

class Image;

class UIGameContinue : public UIScreen {
 public:
  static constexpr float kNoButtonDelay = 0.7f;     // seconds of real time
  static constexpr float kCloseBelowFill = 0.008f;  // counting down
  static constexpr float kCloseAboveFill = 0.992f;  // counting up

  // Values set with the scene.
  struct Config {
    bool gameContinueEnabled = true;
    ComponentHandle<Image> progressBarImage;  // the running-out bar (its fill amount)
    ObjectHandle noButton;
    bool countUp = false;
    float maxTime = 10.0f;  // seconds of real time
    RuntimePlatform platform = RuntimePlatform::OtherPlatform;
  };

  UIGameContinue();
  explicit UIGameContinue(Config config);

  UIController::UIType Type() const override { return UIController::UIType::GameContinue; }
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;

  void Update() override;

  // The buttons.
  void Yes();
  void No();
  // Grants the continue: the run goes on.
  void GameContinue();
  // The rewarded video's answer to Yes (for the ad controller): closes the offer, then continues
  // the run when it paid out, else shows the game-over screen. An answer that arrives when the
  // offer is no longer the active screen, or was not asked for, is ignored (logged).
  void RewardedVideoOutcome(bool paidOut);
  void GameContinueReset() { _gameContinueUsed = false; }
  void SetProgressBarAmount(float amount);
  void DisplayNoButtonOnDelay();
  void HideNoButton();

  bool GameContinueEnabled() const { return _config.gameContinueEnabled; }
  bool GameContinueUsed() const { return _gameContinueUsed; }
  bool OffersContinue() const override { return GameContinueEnabled() && !GameContinueUsed(); }
  bool TimerEnabled() const { return _timerEnabled; }
  float Timer() const { return _timer; }
  float Amount() const { return _amount; }
  bool SelectedYes() const { return _selectedYes; }
  bool DisplayingNoButton() const { return _displayingNoButton; }
  const Config& GetConfig() const { return _config; }

 private:
  Routine ShowNoButtonAfterDelay();
  void SetNoButtonShown(bool shown) const;
  void Close();

  Config _config;
  bool _gameContinueUsed = false;
  bool _displayingNoButton = false;
  bool _noButtonDelayStarted = false;
  RoutineHandle _noButtonDelay;
  bool _timerEnabled = false;
  float _timer = 0.0f;   // seconds left
  float _amount = 0.0f;  // the bar's fill, 0..1
  bool _selectedYes = false;
};

}  // namespace hs
