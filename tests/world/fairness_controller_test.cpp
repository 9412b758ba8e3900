// The fairness modifier: growth base, streak steps, bounds and saving.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "progression/save_game_controller.hpp"
#include "progression/save_game_data.hpp"
#include "world/fairness_controller.hpp"

namespace hs::test {
namespace {

// Steps that double from 0.002 add up to 0.126 after six games and 0.254 after seven, so a base of
// 2 is enough to pass 0.2 in seven.
TEST(FairnessBase, FitsTheStreakLengthAndIsZeroWhenSwitchedOff) {
  // Twenty single-precision additions of 0.1: a hair above 2.
  EXPECT_NEAR(FairnessController::CalculateBase(7, 0.2f), 2.0f, 1e-5f);
  // With the check above, this holds the result between 2 and 2.00001: rounding may only land on
  // the upper side.
  EXPECT_GE(FairnessController::CalculateBase(7, 0.2f), 2.0f);
  EXPECT_EQ(FairnessController::CalculateBase(0, 0.2f), 0.0f);
  EXPECT_EQ(FairnessController::CalculateBase(7, 0.0f), 0.0f);
  EXPECT_EQ(FairnessController::CalculateBase(-3, 0.2f), 0.0f);
  // NaN compares false with every number, so it has to end as "off" here rather than slip through
  // a comparison.
  EXPECT_EQ(FairnessController::CalculateBase(7, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST(FairnessBase, StopsAfterItsStepLimitForAnUnreachableModifier) {
  // One game: s = 1 + b, so 0.001 x s reaches 1e9 only for b near 1e12; the loop gives up at
  // 10,000 steps of 0.1 (about 1000) instead of running for ever.
  const float b = FairnessController::CalculateBase(1, 1e9f);
  EXPECT_GT(b, 990.0f);
  EXPECT_LT(b, 1010.0f);
  // No finite sum reaches infinity, yet the result must still come back finite.
  EXPECT_TRUE(
      std::isfinite(FairnessController::CalculateBase(7, std::numeric_limits<float>::infinity())));
}

// The order of the members matters: storage, crypto and the runner have to exist before the
// initializer of save uses them.
class FairnessTest : public ::testing::Test {
 protected:
  MemoryStorage storage;
  OpenSslCrypto crypto;
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SaveGameController& save = engine.CreateObject("SaveGameController")
                                 .AddComponent<SaveGameController>(storage, crypto, "1.0.0");

  FairnessController& Make(int targetScore) {
    return engine.CreateObject("FairnessController")
        .AddComponent<FairnessController>(FairnessController::Config{.targetScore = targetScore});
  }
  float Modifier() { return save.SaveGameData().AlphaModifier; }
  // The score reaches the controller through the save data, not as an argument, so it must be set
  // before AdjustFairness.
  void RunEndsWith(FairnessController& fairness, int score) {
    save.SaveGameData().Score = score;
    fairness.AdjustFairness();
  }
};

TEST_F(FairnessTest, StreaksDoubleTheStepAndAChangeOfDirectionStartsOver) {
  FairnessController& fairness = Make(100);
  RunEndsWith(fairness, 50);
  EXPECT_NEAR(Modifier(), 0.002f, 1e-6f);
  EXPECT_EQ(fairness.ConsecutiveGamesCounter(), 1);
  RunEndsWith(fairness, 50);
  EXPECT_NEAR(Modifier(), 0.006f, 1e-6f);
  EXPECT_EQ(fairness.ConsecutiveGamesCounter(), 2);
  // A score over the target turns the streak round: the counter goes back to 0 and the step to
  // 0.001, so 0.006 becomes 0.005.
  RunEndsWith(fairness, 120);
  EXPECT_NEAR(Modifier(), 0.005f, 1e-6f);
  EXPECT_EQ(fairness.ConsecutiveGamesCounter(), 0);
  // A counter of 0 has no sign, so the direction is read separately.
  EXPECT_EQ(fairness.RecentPerformanceDirection(), -1);
  // The next run at the target continues the downward streak.
  RunEndsWith(fairness, 100);
  // Second step down, doubled to 0.002: 0.005 - 0.002 = 0.003. Downward streaks count below zero.
  EXPECT_NEAR(Modifier(), 0.003f, 1e-6f);
  EXPECT_EQ(fairness.ConsecutiveGamesCounter(), -1);
}

TEST_F(FairnessTest, TheModifierStaysBetweenZeroAndItsMaximumAndIsSaved) {
  FairnessController& fairness = Make(100);
  RunEndsWith(fairness, 120);
  EXPECT_EQ(Modifier(), 0.0f);
  save.SaveGameData().AlphaModifier = 0.2f;
  // Counted after the modifier is set by hand, so the one extra write below comes from
  // AdjustFairness, even though the modifier stays at its maximum.
  const int saves = storage.ReplaceCount();
  RunEndsWith(fairness, 10);
  EXPECT_EQ(Modifier(), 0.2f);
  EXPECT_EQ(storage.ReplaceCount(), saves + 1);
}

TEST_F(FairnessTest, AZeroTargetSwitchesItOff) {
  FairnessController& fairness = Make(0);
  save.SaveGameData().AlphaModifier = 0.1f;
  const int saves = storage.ReplaceCount();
  RunEndsWith(fairness, 10);
  // A score of 10 is above a target of 0 and would otherwise lower the modifier; it stays put, and
  // nothing is saved either.
  EXPECT_EQ(Modifier(), 0.1f);
  EXPECT_EQ(fairness.ConsecutiveGamesCounter(), 0);
  EXPECT_EQ(storage.ReplaceCount(), saves);
}

}  // namespace
}  // namespace hs::test
