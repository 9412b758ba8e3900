/*
 * Checks the weighted choice helpers against scripted rolls, so each expected index can be traced
 * by hand. Boundary rolls, zero weights and empty inputs get the most attention, and the counters
 * show how many rolls a helper consumed.
 */
#include "util/random_extension.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace hs {
namespace {

// Hands out the given rolls in order and counts them.
struct FixedRolls {
  std::vector<float> values{};
  std::vector<int> ints{};
  std::size_t used = 0;
  std::size_t usedInts = 0;
  float Value() { return values.at(used++); }
  // Also checks that the scripted pick fits the size the helper asked for.
  int Range(int n) {
    const int v = ints.at(usedInts++);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, n);
    return v;
  }
};

struct RollCase {
  std::vector<float> weights;
  float roll;
  int expected;
};

TEST(RandomExtension, ASingleRollWalksTheCumulativeWeights) {
  // With weights 0.2, 0.3 and 0.5 the running sums are 0.2, 0.5 and 1.0, and the first sum that
  // reaches the roll wins. A roll of exactly 0.2 therefore still gives 0. When no sum reaches it,
  // or there are no weights, the answer is 0.
  const std::vector<RollCase> cases = {
      {{0.2f, 0.3f, 0.5f}, 0.2f, 0}, {{0.2f, 0.3f, 0.5f}, 0.25f, 1}, {{0.2f, 0.3f, 0.5f}, 1.0f, 2},
      {{0.1f, 0.1f}, 0.9f, 0},  // the weights add up to less than the roll
      {{}, 0.5f, 0},
  };
  for (const RollCase& c : cases) {
    FixedRolls rolls{.values = {c.roll}};
    EXPECT_EQ(RandomExtension::WeightedFloatsSingleRoll(c.weights, rolls), c.expected) << c.roll;
  }
}

TEST(RandomExtension, FitnessProportionateSelectionNeverPicksAZeroWeightAfterItsTargetIsMet) {
  const std::array<float, 3> weights{1.0f, 0.0f, 3.0f};  // sum 4
  // The target is the roll times 4. A roll of 0.25 gives 1.0, met by the first weight; 0.2501
  // gives 1.0004, which the zero weight cannot reach, so index 2 wins.
  const std::vector<std::pair<float, int>> cases = {
      {0.0f, 0}, {0.25f, 0}, {0.2501f, 2}, {1.0f, 2}};
  for (const auto& [roll, expected] : cases) {
    FixedRolls rolls{.values = {roll}};
    EXPECT_EQ(RandomExtension::FitnessProportionateSelection(weights, rolls), expected) << roll;
  }
  FixedRolls rolls{.values = {0.7f}};
  EXPECT_EQ(RandomExtension::FitnessProportionateSelection(std::span<const float>(), rolls), 0);
}

TEST(RandomExtension, MultipleRollsTryTheLastEntriesFirstAndSkipZeroWeightsWithoutRolling) {
  FixedRolls none{};
  const std::array<float, 3> zeros{0.0f, 0.0f, -1.0f};
  // The script is empty, so a single roll would throw. Negative weights are skipped like zeros.
  EXPECT_EQ(RandomExtension::WeightedFloatsMultipleRolls(zeros, none), 0);
  EXPECT_EQ(none.used, 0u);
  // 0.5 fails the last entry's 0.4; 0.1 passes the middle one's 0.2.
  FixedRolls rolls{.values = {0.5f, 0.1f}};
  const std::array<float, 3> weights{0.9f, 0.2f, 0.4f};
  // The first entry has the largest weight but is never tried, because an entry behind it already
  // won.
  EXPECT_EQ(RandomExtension::WeightedFloatsMultipleRolls(weights, rolls), 1);
  EXPECT_EQ(rolls.used, 2u);
}

TEST(RandomExtension, TheTournamentRanksFromTheHighestWeightTheLaterOfEqualsFirst) {
  const std::array<float, 3> weights{5.0f, 9.0f, 9.0f};
  FixedRolls first{.values = {0.3f}};
  // The ranking is index 2, then 1, then 0. A rank wins when its roll is greater than the second
  // argument, so 0.3 against 0 picks the top rank.
  EXPECT_EQ(RandomExtension::RoundRobinTournamentSelection(weights, 0.0f, first), 2);
  FixedRolls zero{.values = {0.0f, 0.0f, 0.0f}};  // a roll of exactly 0 passes every rank over
  EXPECT_EQ(RandomExtension::RoundRobinTournamentSelection(weights, 0.0f, zero), 0);
  FixedRolls second{.values = {0.4f, 0.9f}};
  // 0.4 is not above 0.5, so the top rank is passed over; 0.9 is, so the second rank wins.
  EXPECT_EQ(RandomExtension::RoundRobinTournamentSelection(weights, 0.5f, second), 1);
  // No roll can exceed 1, so nobody wins and the result is 0.
  FixedRolls all{.values = {1.0f, 1.0f, 1.0f}};
  EXPECT_EQ(RandomExtension::RoundRobinTournamentSelection(weights, 1.0f, all), 0);
  FixedRolls none{};
  EXPECT_EQ(RandomExtension::RoundRobinTournamentSelection(std::span<const float>(), 0.5f, none), 0);
}

TEST(RandomExtension, TheWeightedCoinAndTheEnumPick) {
  FixedRolls none{};
  EXPECT_FALSE(RandomExtension::WeightedBool(0.0f, none));
  // A chance of zero is answered without using up a roll.
  EXPECT_EQ(none.used, 0u);
  FixedRolls rolls{.values = {0.3f, 0.31f, 1.0f}};
  // A roll equal to the chance still counts as true, which lets a chance of 1 succeed even on a
  // roll of 1.
  EXPECT_TRUE(RandomExtension::WeightedBool(0.3f, rolls));
  EXPECT_FALSE(RandomExtension::WeightedBool(0.3f, rolls));
  EXPECT_TRUE(RandomExtension::WeightedBool(1.0f, rolls));

  enum class Tide { Low = 2, Rising = 0, High = 5 };
  // Picks count through the values in ascending order, not in declared order: Rising is 0, Low is
  // 2 and High is 5, so pick 0 gives Rising.
  FixedRolls picks{.ints = {0, 2}};
  const std::array<Tide, 3> declared{Tide::Low, Tide::Rising, Tide::High};
  EXPECT_EQ(RandomExtension::UniformDistributionEnum(declared, picks), Tide::Rising);
  EXPECT_EQ(RandomExtension::UniformDistributionEnum(declared, picks), Tide::High);
}

}  // namespace
}  // namespace hs
