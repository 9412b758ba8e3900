#pragma once
// The autoplayer (--bot), for soaks and balancing. In each frame's input phase (right after the
// UI event system) it looks at the field as the last frame left it and plays like a simple,
// tireless player, only through what a player can touch:
//   - live play: steers (a steering axis, as a gamepad stick would; it takes effect from the
//     next frame) towards the nearest living zombie on the field, or, with none, the nearest
//     coin; clicks the attack button whenever a zombie is within kSwingReach and the last swing
//     is kSwingInterval frames old; clicks the fire button whenever the gun is charged and a
//     zombie is on the field;
//   - on the main menu: presses Play (kMainMenuPlayButton) kMenuDelay frames after the menu came
//     up, so every bot run starts from the menu as a player's does;
//   - once a run has ended: on the continue offer, declines it (kContinueNoButton; every
//     kContinueEvery-th offer it accepts instead, kContinueYesButton); on the question about a
//     mission completed in the run, answers No (kConfirmNoButton); on the game-over screen it
//     presses play again (kPlayAgainButton), or every kHomeEvery-th game over goes Home
//     (kHomeButton) and from the main menu plays again; with no screens in the scene, a key press
//     (the Game scene's stand-in takes any key as "play again"). Each kPlayAgainDelay frames
//     after the screen came up, and again every kPlayAgainDelay frames until the click lands.
// Every choice follows from the game's state, so a bot run is as deterministic as a script.
//
// Allocation-free per frame once warm.

#include <string_view>
#include <vector>

#include "testing/game_probe.hpp"
#include "host/core/frame_stage.hpp"
#include "util/vector.hpp"

namespace hs {

class Engine;
class PlayerController;

class Autoplayer : public IFrameStage {
 public:
  static constexpr float kSwingReach = 1.2f;   // world units from the player
  static constexpr int kSwingInterval = 20;    // frames between swings
  static constexpr float kArrived = 0.15f;     // world units: close enough to stop steering
  static constexpr int kPlayAgainDelay = 90;   // frames after a game over before pressing play
  static constexpr std::string_view kAttackButton = "Canvas/AttackButton";
  static constexpr std::string_view kFireButton = "Canvas/FireButton";
  static constexpr std::string_view kContinueNoButton = "UIGameContinue/Content/Panel/No";
  static constexpr std::string_view kContinueYesButton = "UIGameContinue/Content/Panel/Yes";
  static constexpr std::string_view kPlayAgainButton = "UIGameOver/Content/Panel/PlayAgain";
  static constexpr std::string_view kHomeButton = "UIGameOver/Content/Panel/Home";
  static constexpr std::string_view kMainMenuPlayButton = "MainMenuPlay";
  static constexpr std::string_view kConfirmNoButton = "ConfirmNo";
  static constexpr int kContinueEvery = 3;
  static constexpr int kHomeEvery = 2;
  static constexpr int kMenuDelay = 30;  // frames after the main menu came up

  // Adds itself to the engine's Input stage; removes itself when destroyed.
  Autoplayer(Engine& engine, const GameProbe& probe);
  ~Autoplayer() override;
  Autoplayer(const Autoplayer&) = delete;
  Autoplayer& operator=(const Autoplayer&) = delete;

  void RunStage(Engine& engine) override;

  int Swings() const { return _swings; }
  int Shots() const { return _shots; }
  int PlayAgainPresses() const { return _playAgainPresses; }
  int ContinueOffers() const { return _continueOffers; }
  int HomePresses() const { return _homePresses; }
  int MenuPlays() const { return _menuPlays; }

 private:
  void PlayLive(PlayerController& player);
  void Steer(Vector2 axis);
  bool Click(std::string_view path);
  // True once `screen` has been on top for `delay` frames; then waits `delay` frames again.
  bool Waited(std::string_view screen, int delay);
  void PressPlayAgain();
  void AnswerContinueOffer();

  Engine& _engine;
  const GameProbe& _probe;
  StageId _stage = 0;
  std::vector<GameProbe::ZombieView> _zombies;
  std::vector<Vector3> _coins;
  Vector2 _axis;  // last steering axis pushed
  int _frame = 0;
  int _lastSwingFrame = -1000000;
  std::string_view _waitScreen;  // the screen _waitSince belongs to
  int _waitSince = 0;            // frame it came up, or of the last try on it
  int _swings = 0;
  int _shots = 0;
  int _playAgainPresses = 0;
  int _continueOffers = 0;
  int _gameOversAnswered = 0;
  int _homePresses = 0;
  int _menuPlays = 0;
};

}  // namespace hs
