#pragma once
// Picking an index from a table of weights, five ways, and a uniformly random declared value of
// an enumeration. Stateless; the rolls come from the random source passed in (the game passes
// the engine's gameplay source), which must offer
//   float Value()     a float roll, uniform in the closed interval [0, 1], both ends included
//   int Range(int n)  an integer roll, uniform over 0 .. n - 1
// Weights are probabilities (0 to 1) for the roll-based selectors and any non-negative fitness
// for FitnessProportionateSelection. Every selector works on an array or a list of floats (any
// contiguous range); none reads beyond the last entry, and a walk that ends without a choice
// returns 0.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace hs {

class RandomExtension {
 public:
  RandomExtension() = delete;

  // A weighted coin; `truePercentage` is a fraction. At or below 0: false without a roll; else
  // true when the roll is at most it (so 1 or more is always true).
  template <class Source>
  static bool WeightedBool(float truePercentage, Source& random) {
    if (truePercentage <= 0.0f) return false;
    return random.Value() <= truePercentage;
  }

  // One roll walked through the cumulative weights: the first index whose weight the rest of
  // the roll does not exceed.
  template <class Source>
  static int WeightedFloatsSingleRoll(std::span<const float> numArray, Source& random) {
    float roll = random.Value();
    for (std::size_t i = 0; i < numArray.size(); ++i) {
      if (roll <= numArray[i]) return static_cast<int>(i);
      roll -= numArray[i];
    }
    return 0;
  }

  // One roll per entry, from the last to the first; an entry succeeds with its own weight as
  // probability. Weights at or below 0 are skipped without a roll.
  template <class Source>
  static int WeightedFloatsMultipleRolls(std::span<const float> numArray, Source& random) {
    for (std::size_t i = numArray.size(); i-- > 0;) {
      if (numArray[i] <= 0.0f) continue;
      if (random.Value() <= numArray[i]) return static_cast<int>(i);
    }
    return 0;
  }

  // Roulette-wheel selection: the roll times the sum of the weights, walked down entry by entry
  // until it reaches 0 (a roll of exactly 0 picks the first entry).
  template <class Source>
  static int FitnessProportionateSelection(std::span<const float> numArray, Source& random) {
    float sum = 0.0f;
    for (const float w : numArray) sum += w;
    float target = sum * random.Value();
    for (std::size_t i = 0; i < numArray.size(); ++i) {
      target -= numArray[i];
      if (target <= 0.0f) return static_cast<int>(i);
    }
    return 0;
  }

  // Ranked selection: from the highest weight to the lowest (among equal weights the later
  // index first), each rank is passed over when a fresh roll is at most `alpha`; when every rank
  // is passed over, the lowest. So alpha 0 almost always gives the highest weight, 1 or more
  // always the lowest. An empty input gives 0.
  template <class Source>
  static int RoundRobinTournamentSelection(std::span<const float> numArray, float alpha,
                                           Source& random) {
    if (numArray.empty()) return 0;
    std::vector<std::pair<float, int>> ranks;
    ranks.reserve(numArray.size());
    for (std::size_t i = 0; i < numArray.size(); ++i) {
      ranks.emplace_back(numArray[i], static_cast<int>(i));
    }
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::reverse(ranks.begin(), ranks.end());
    for (const auto& rank : ranks) {
      if (random.Value() > alpha) return rank.second;
    }
    return ranks.back().second;
  }

  // A uniformly random value among the enumeration's declared `values` (given by the caller,
  // in any order; taken in ascending order of value).
  template <class T, std::size_t N, class Source>
  static T UniformDistributionEnum(std::array<T, N> values, Source& random) {
    static_assert(N > 0, "an enumeration declares at least one value");
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(random.Range(static_cast<int>(N)))];
  }
};

}  // namespace hs
