#pragma once
// Stands in for the run screens until they exist: the Game scene starts a run by itself as soon
// as the world has readied the player (first frames in GameNotPlaying), and again on any key,
// click or touch once a run has ended in GameOver. While over it shows kPlayAgainText.
//
// This whole component goes when the run screens arrive (main menu, HUD, game over): they call
// WorldController::StartGame themselves. Until it is removed, it does nothing while a screen
// controller (UIController) is in the scene.

#include "host/component.hpp"
#include "host/object_handle.hpp"

namespace hs {

class RunBootstrap : public Component {
 public:
  static constexpr const char* kPlayAgainText = "Game over - tap or press a key to play again";

  // `prompt` is the object shown after a game over (may be null).
  explicit RunBootstrap(SceneObject* prompt = nullptr);

  void Update() override;

  int RunsStarted() const { return _runsStarted; }

 private:
  bool AnyPress() const;
  void ShowPrompt(bool shown) const;

  ObjectHandle _prompt;
  int _runsStarted = 0;
};

}  // namespace hs
