#pragma once
// The autoplayer (--bot), for soaks and balancing. In each frame's input phase (right after the
// UI event system) it looks at the field as the last frame left it and plays like a simple,
// tireless player, only through what a player can touch:
//   - live play: steers (a steering axis, as a gamepad stick would; it takes effect from the
//     next frame) towards the nearest living zombie on the field, or, with none, the nearest
//     coin; clicks the attack button whenever a zombie is within kSwingReach and the last swing
//     is kSwingInterval frames old; clicks the fire button whenever the gun is charged and a
//     zombie is on the field;
//   - once a run has ended: on the continue offer, declines it (kContinueNoButton; every
//     kContinueEvery-th offer it accepts instead, kContinueYesButton); on the game-over screen it
//     presses play again (kPlayAgainButton); with no screens in the scene, a key press (the
//     Game scene's stand-in takes any key as "play again"). Each kPlayAgainDelay frames after
//     the screen came up, and again every kPlayAgainDelay frames until the click lands.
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
  static constexpr int kContinueEvery = 3;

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

 private:
  void PlayLive(PlayerController& player);
  void Steer(Vector2 axis);
  bool Click(std::string_view path);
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
  int _overSince = -1;  // frame the run was first seen in GameOver; -1 otherwise
  int _swings = 0;
  int _shots = 0;
  int _playAgainPresses = 0;
  int _continueOffers = 0;
};

}  // namespace hs
