#pragma once
// The autoplayer (--bot), for soaks and balancing. Before each frame it looks at the field as
// the last frame left it and plays like a simple, tireless player:
//   - live play: steers (a steering axis, as a gamepad stick would) towards the nearest living
//     zombie on the field, or, with none, the nearest coin; swings the sword whenever a zombie is
//     within kSwingReach and the last swing is kSwingInterval old; fires whenever the gun is
//     charged and a zombie is on the field;
//   - after a game over (and before the first run): presses play again.
// It only uses what a player can do; every choice follows from the game's state, so a bot run
// is as deterministic as a scripted one.
//
// Allocation-free per frame once warm.

#include <vector>

#include "app/game_probe.hpp"
#include "util/vector.hpp"

namespace hs {

class Engine;
class PlayerController;

class Autoplayer {
 public:
  static constexpr float kSwingReach = 1.2f;   // world units from the player
  static constexpr int kSwingInterval = 20;    // frames between swings
  static constexpr float kArrived = 0.15f;     // world units: close enough to stop steering
  static constexpr int kPlayAgainDelay = 90;   // frames after a game over before pressing play

  Autoplayer(Engine& engine, const GameProbe& probe);

  void BeforeFrame(int frame);

  int Swings() const { return _swings; }
  int Shots() const { return _shots; }
  int PlayAgainPresses() const { return _playAgainPresses; }

 private:
  void PlayLive(PlayerController& player, int frame);
  void Steer(Vector2 axis);
  void PressPlayAgain(int frame);

  Engine& _engine;
  const GameProbe& _probe;
  std::vector<GameProbe::ZombieView> _zombies;
  std::vector<Vector3> _coins;
  Vector2 _axis;  // last steering axis pushed
  int _lastSwingFrame = -1000000;
  int _notPlayingSince = -1;  // frame the run stopped being live; -1 while live
  int _swings = 0;
  int _shots = 0;
  int _playAgainPresses = 0;
};

}  // namespace hs
