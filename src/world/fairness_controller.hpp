#pragma once
// A slowly adapting fairness modifier, kept in the save record's AlphaModifier, moved after each
// run by the final score against a target: up after runs below the target, down after runs at or
// above it, by a step that grows with the length of the streak:
//
//   step = _delta x _base^|streak|      (defaults: 0.001 x 2^|streak|, 0.001 .. 0.128)
//   AlphaModifier := clamp(AlphaModifier + direction x step, 0, _maximumFairnessModifier)
//
// A change of direction resets the streak to 0 (so its first step is _delta). The streak lives
// in memory only; the modifier persists. A target score of 0 or less switches it off.
//
// Singleton: the first instance survives scene loads; a later one destroys its own object.

#include "host/core/singleton_component.hpp"

namespace hs {

class FairnessController : public SingletonComponent<FairnessController> {
 public:
  // CalculateBase gives up after this many steps of 0.1.
  static constexpr int kMaxBaseSteps = 10000;

  // Values set with the scene.
  struct Config {
    int targetScore = 0;                   // points; 0 or less switches fairness off
    float maximumFairnessModifier = 0.2f;  // upper bound of AlphaModifier
    int maximumConsecutiveGames = 7;       // streak length the growth base is fitted to
    float delta = 0.001f;                  // step size
  };

  FairnessController();
  explicit FairnessController(Config config);

  void Awake() override;

  // After a run (the game-over screen): updates and saves AlphaModifier from the record's Score.
  void AdjustFairness();
  // The smallest multiple of 0.1 (summed in single precision) whose powers 0..n sum, times
  // 0.001, to at least m; 0 when n or m is not positive. Stops when b no longer grows or after
  // kMaxBaseSteps steps, returning b as it stands.
  static float CalculateBase(int maximumConsecutiveGames, float maximumFairnessModifier);

  int TargetScore() const { return _targetScore; }
  float Base() const { return _base; }
  int ConsecutiveGamesCounter() const { return _consecutiveGamesCounter; }
  int RecentPerformanceDirection() const { return _recentPerformanceDirection; }

 private:
  int _targetScore = 0;
  float _maximumFairnessModifier = 0.2f;
  int _maximumConsecutiveGames = 7;
  int _consecutiveGamesCounter = 0;  // > 0: runs below target in a row; < 0: at or above
  float _delta = 0.001f;
  float _base = 0.0f;                   // computed in Awake
  int _recentPerformanceDirection = 0;  // +1 after a run below target, -1 otherwise
};

}  // namespace hs
