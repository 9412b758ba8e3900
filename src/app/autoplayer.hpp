#pragma once
// The autoplayer (--bot), for soaks and balancing. In each frame's input phase (right after the
// UI event system) it looks at the field as the last frame left it and plays like a simple,
// tireless player, only through what a player can touch:
//   - live play: steers (a steering axis, as a gamepad stick would; it takes effect from the
//     next frame) towards the nearest living zombie on the field, or, with none, the nearest
//     coin; clicks the attack button whenever a zombie is within kSwingReach and the last swing
//     is kSwingInterval frames old; clicks the fire button whenever the gun is charged and a
//     zombie is on the field;
//   - kPlayAgainDelay frames after a run ended in GameOver: presses play again (a key press,
//     which the Game scene takes as "play again" until the run screens exist).
// Every choice follows from the game's state, so a bot run is as deterministic as a script.
//
// Allocation-free per frame once warm.

#include <string_view>
#include <vector>

#include "app/game_probe.hpp"
#include "host/frame_stage.hpp"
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

  // Adds itself to the engine's Input stage; removes itself when destroyed.
  Autoplayer(Engine& engine, const GameProbe& probe);
  ~Autoplayer() override;
  Autoplayer(const Autoplayer&) = delete;
  Autoplayer& operator=(const Autoplayer&) = delete;

  void RunStage(Engine& engine) override;

  int Swings() const { return _swings; }
  int Shots() const { return _shots; }
  int PlayAgainPresses() const { return _playAgainPresses; }

 private:
  void PlayLive(PlayerController& player);
  void Steer(Vector2 axis);
  bool Click(std::string_view path);
  void PressPlayAgain();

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
};

}  // namespace hs
