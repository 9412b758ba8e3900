/*
 * Nudges the saved AlphaModifier after a game, up when the score is below the target and down
 * otherwise. Awake derives a growth base from the configured limits, and AdjustFairness raises it
 * to the length of the current streak, so longer streaks change the step size. Awake must run
 * first, since the step depends on that base.
 */
#include "world/fairness_controller.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "diagnostics/debug.hpp"
#include "progression/save_game_controller.hpp"
#include "progression/save_game_data.hpp"

namespace hs {

namespace {

constexpr float kBaseStep = 0.1f;
constexpr float kSumScale = 0.001f;

// b^0 + b^1 + ... + b^n in single precision.
float PowerSum(float b, int n) {
  // For b = 2 and n = 3 this gives 1 + 2 + 4 + 8 = 15.
  float sum = 0.0f;
  float power = 1.0f;
  for (int i = 0; i <= n; ++i) {
    sum += power;
    power *= b;
  }
  return sum;
}

}  // namespace

FairnessController::FairnessController() : FairnessController(Config{}) {}

FairnessController::FairnessController(Config config)
    : _targetScore(config.targetScore),
      _maximumFairnessModifier(config.maximumFairnessModifier),
      _maximumConsecutiveGames(config.maximumConsecutiveGames),
      _delta(config.delta) {}

void FairnessController::Awake() {
  _base = CalculateBase(_maximumConsecutiveGames, _maximumFairnessModifier);
}

float FairnessController::CalculateBase(int maximumConsecutiveGames,
                                        float maximumFairnessModifier) {
  if (maximumConsecutiveGames <= 0 || !(maximumFairnessModifier > 0.0f)) return 0.0f;
  float b = 0.0f;
  for (int step = 0; step < kMaxBaseSteps; ++step) {
    const float next = b + kBaseStep;
    if (!(next > b)) break;  // b no longer grows in single precision
    b = next;
    // Takes the first base whose scaled sum reaches the maximum: for 2 games and 0.01, 2.5 gives
    // 0.00975 and 2.6 gives 0.01036, so about 2.6 is returned.
    if (PowerSum(b, maximumConsecutiveGames) * kSumScale >= maximumFairnessModifier) break;
  }
  return b;
}

void FairnessController::AdjustFairness() {
  if (_targetScore <= 0) return;
  SaveGameController* saves = SaveGameController::Instance;
  if (saves == nullptr) {
    Debug::LogError("FairnessController.AdjustFairness: no save record; nothing adjusted.");
    return;
  }
  SaveGameData& record = saves->SaveGameData();
  const bool below = record.Score < _targetScore;
  if (below) {
    // Positive counts are low-score streaks, negative ones the opposite. A change of direction
    // first lands on 0: from -3, low scores give 0, 1, 2.
    _consecutiveGamesCounter = _consecutiveGamesCounter >= 0 ? _consecutiveGamesCounter + 1 : 0;
  } else {
    _consecutiveGamesCounter = _consecutiveGamesCounter <= 0 ? _consecutiveGamesCounter - 1 : 0;
  }
  _recentPerformanceDirection = below ? 1 : -1;
  // At count 0 the power is 1, so the step is plain delta. With base 2, delta 0.01 and count 3 it
  // is 0.08.
  const float step = _delta * static_cast<float>(_recentPerformanceDirection) *
                     std::pow(_base, static_cast<float>(std::abs(_consecutiveGamesCounter)));
  const float moved = record.AlphaModifier + step;
  // Keeps the saved value between 0 and the maximum however large the step grows.
  record.AlphaModifier = std::min(std::max(moved, 0.0f), _maximumFairnessModifier);
  saves->SaveGame();
}

}  // namespace hs
