#pragma once
// The pause overlay of a run. Display does nothing at all while pause is not enabled (the world
// switches it off during its start, continue and game-over animations, SetPause); otherwise the
// contract steps, then game time stops (time scale 0). Hide: the contract steps, then game time
// runs again. Opened by the HUD's pause button and by Back during a run, closed by its resume
// button (UIController::UIHide), left for the main menu by its home button
// (UIController::DisplayUIMainMenu).

#include "ui/ui_screen.hpp"
#include "world/pause_screen.hpp"

namespace hs {

class UIPause : public UIScreen, public IPauseScreen {
 public:
  UIController::UIType Type() const override { return UIController::UIType::Pause; }
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;

  // Provides the world's pause switch.
  void Awake() override;

  void SetPause(bool state) override { _pauseEnabled = state; }
  bool PauseEnabled() const { return _pauseEnabled; }

 private:
  bool _pauseEnabled = true;
};

}  // namespace hs
