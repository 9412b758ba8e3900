#pragma once
// The game-over overlay that closes a run. Display, after the push: the score counter jumps to
// the run's score; a beaten high score is saved before the labels are written ("Score: " and
// "High Score: " with grouped digits); volumes back to the player's settings; the game-over
// count; the score goes to the front of the score list, which keeps the 10 newest; the
// difficulty fairness is adjusted; AdsDelayCounter counts down (saved); advertisements are
// refreshed; a mission completed in the run is asked about; then the rate prompt or an
// interstitial; analytics; and game time is paused last. Hide resumes game time and hides the
// banner. Leaving is the screen controller's: its close action plays again, the home button
// goes to the main menu.

#include "host/core/component_handle.hpp"
#include "ui/ui_screen.hpp"

namespace hs {

class Text;

class UIGameOver : public UIScreen {
 public:
  static constexpr int kScoreListLength = 10;
  static constexpr const char* kScorePrefix = "Score: ";
  static constexpr const char* kHighScorePrefix = "High Score: ";

  // Values set with the scene. Either label may be absent.
  struct Config {
    ComponentHandle<Text> scoreText;
    ComponentHandle<Text> highScoreText;
    RuntimePlatform platform = RuntimePlatform::OtherPlatform;
  };

  UIGameOver();
  explicit UIGameOver(Config config);

  UIController::UIType Type() const override { return UIController::UIType::GameOver; }
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;

  void SetScoreText();
  void SetHighScoreText();

 private:
  Config _config;
};

}  // namespace hs
