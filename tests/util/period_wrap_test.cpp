/*
 * Holds WrapToPeriod to the exact results of std::fmod, which serves as the reference throughout.
 * One helper does the comparison; the tests feed it hand-picked edges, random loop counts with
 * their closest neighbours, and a play-head summed frame by frame. The value just beside a
 * multiple of the period matters most, since a rounded quotient there can be off by one whole
 * loop.
 */
#include "util/period_wrap.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace hs {
namespace {

// Bit for bit, so a difference in the last place, or -0 for 0, fails.
void ExpectSameAsFmod(double x, double period) {
  const double expected = std::fmod(x, period);
  const double got = WrapToPeriod(x, period);
  // An infinite x or a zero period gives NaN, whose bits may differ between two correct results,
  // so NaN is matched by kind only.
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(got)) << x << " mod " << period;
    return;
  }
  EXPECT_EQ(std::bit_cast<std::uint64_t>(got), std::bit_cast<std::uint64_t>(expected))
      << std::hexfloat << x << " mod " << period << ": " << got << " instead of " << expected;
}

TEST(WrapToPeriod, MatchesFmodOnTheEdges) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double tiny = std::numeric_limits<double>::denorm_min();
  struct Case {
    double x;
    double period;
  };
  const Case cases[] = {
      {0.0, 0.6},
      {0.6, 0.6},
      {1.2, 0.6},
      {1.8, 0.6},
      {0.36, 0.36},
      {0.1 * 3, 0.1},
      {std::nextafter(0.6, 0.0), 0.6},
      {std::nextafter(0.6, 1.0), 0.6},
      {std::nextafter(6000.0, 0.0), 0.6},
      {1e9, 0.8},
      {123456.789, 1.0 / 3.0},
      {0.25, 0.0},
      {-0.25, 0.6},
      {-0.0, 0.6},
      {inf, 0.6},
      {nan, 0.6},
      {0.5, nan},
      {0.5, inf},
      {1e300, 1e-300},
      {1.0, tiny},
      {tiny, 0.6},
      {9.007199254740991e15, 0.5},
  };
  for (const Case& c : cases) ExpectSameAsFmod(c.x, c.period);
}

// Clip times of looping animations: float clip lengths, play-heads from the first loop to
// days of play, and sums of frame steps that land next to a loop's end.
TEST(WrapToPeriod, MatchesFmodForPlayHeadsOfEveryAge) {
  // The fixed seed makes a failure repeatable.
  std::mt19937_64 random(20261223);
  std::uniform_real_distribution<double> length(0.01, 5.0);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int i = 0; i < 200000; ++i) {
    const double period = static_cast<float>(length(random));
    // The exponent is uniform, so short and long play are drawn equally often, from 1 to 1e8
    // loops.
    const double loops = std::pow(10.0, 8.0 * unit(random));
    ExpectSameAsFmod(loops * period, period);
    // k needs at most 27 bits and a float length 24, so k * period is exact in a double and must
    // wrap to 0. The next double below it must wrap to just under a full period.
    const double k = std::floor(loops);
    ExpectSameAsFmod(k * period, period);
    ExpectSameAsFmod(std::nextafter(k * period, 0.0), period);
    ExpectSameAsFmod(std::nextafter(k * period, 1e300), period);
    // Stopping at the first failure keeps one fault from printing thousands of messages.
    if (HasFailure()) return;
  }
  double t = 0.0;
  for (int frame = 0; frame < 200000; ++frame) {
    t += static_cast<float>(1.0 / 60.0);
    ExpectSameAsFmod(t, static_cast<float>(0.6));
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace hs
