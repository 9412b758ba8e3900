#pragma once
// The yes/no question: a title, a message (rich-text colour tags) and what "Yes" does, chosen by
// the question last opened. Each opener writes its texts and asks the screen controller to show
// the dialog (allowed over Game, MainMenu, Options, Credits, Shop, Mission and GameOver, always
// over the shared background); an opener refused by the controller still sets the texts and
// plays its click and event. The dialog is dismissed without acting through UIController::UIHide
// (Back, a background tap, the No button).
//
// YES, by the open question:
//   QuitApplication  a debug build does nothing (the dialog stays); otherwise the record is
//                    saved and the game asks its shell to quit.
//   ResetGame        play counters 0; score and coins count down to 0 over 0.2 s; the record
//                    is reset and saved; this dialog and the options screen close and the main
//                    menu opens; the options controls show the reset values; click.
//   RewardBasedVideoAdCurrency             UIHide; a debug build pays the reward at once
//                                          (coins over 0.25 s), otherwise a rewarded video.
//   RewardBasedVideoAdsTemporarilyDisabled UIHide; then the rewarded video.
//   MissionComplete  click; this dialog, the game-over screen and the HUD close; the main menu
//                    is displayed and at once hidden again (its display work runs: the run is
//                    cleared); the mission panel opens.
// A Yes whose screens are not all in the scene (no options screen, no mission panel) is refused
// like a screen request: nothing changes and "The display for this UI is not implemented yet..."
// is logged, so the player is never left without a screen.
//
// RETURN presses the Yes button while this dialog is the active screen (desktop).

#include <cstdint>
#include <string_view>

#include "host/core/component_handle.hpp"
#include "ui/ui_screen.hpp"

namespace hs {

class AppControl;
class Button;
class Text;

class UIConfirm : public UIScreen {
 public:
  enum class ConfirmType : std::uint8_t {
    QuitApplication,
    ResetGame,
    RewardBasedVideoAdCurrency,
    RewardBasedVideoAdsTemporarilyDisabled,
    MissionComplete,
  };

  static constexpr float kResetCountDuration = 0.2f;   // seconds
  static constexpr float kRewardCountDuration = 0.25f;  // seconds

  // Values set with the scene. Any may be absent.
  struct Config {
    ComponentHandle<Text> titleText;
    ComponentHandle<Text> contentText;
    ComponentHandle<Button> yesButton;  // pressed by Return
    AppControl* appControl = nullptr;   // the shell the quit goes to
    // Coins a Currency video pays; the question quotes it.
    int rewardBasedVideoRewardAmount = 20;
  };

  UIConfirm();
  explicit UIConfirm(Config config);

  UIController::UIType Type() const override { return UIController::UIType::Confirm; }
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  void Update() override;

  void Setup(ConfirmType confirm, std::string_view titleText, std::string_view contentText);

  // The openers, one per question.
  void QuitApplication();
  void ResetGame();
  void RewardBasedVideoAdCurrency();
  void RewardBasedVideoAdsTemporarilyDisabled();
  void MissionComplete();

  // The Yes button.
  void Yes();

  ConfirmType Confirm() const { return _confirm; }
  const Config& GetConfig() const { return _config; }

 private:
  void YesQuitApplication();
  void YesResetGame();
  void YesRewardBasedVideoAdCurrency();
  void YesRewardBasedVideoAdsTemporarilyDisabled();
  void YesMissionComplete();
  bool IsDebugBuild() const;

  Config _config;
  ConfirmType _confirm = ConfirmType::QuitApplication;
};

}  // namespace hs
