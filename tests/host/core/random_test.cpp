/*
 * Checks the random generator for exact output from a fixed seed, for repeatable sequences between
 * instances, and for the bounds of its float and integer ranges.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "host/core/random.hpp"

namespace hs {

TEST(Random, MatchesTheReferenceGeneratorSoSeedsReplayOnEveryPlatform) {
  // The published demo values of PCG32 for seed 42 on stream 54.
  Random r;
  r.Seed(42, 54);
  const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                    0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t e : expected) EXPECT_EQ(r.NextUInt(), e);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
  Random a(7);
  Random b(7);
  Random c(8);
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    const float va = a.Value();
    EXPECT_EQ(va, b.Value());
    if (va != c.Value()) ++differences;
  }
  // Different seeds may agree on a draw by chance, so a few matches in 100 are tolerated.
  EXPECT_GT(differences, 90);
}

TEST(Random, FloatRangesIncludeBothEndsAndStayInside) {
  Random r(1);
  for (int i = 0; i < 10000; ++i) {
    const float v = r.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float x = r.Range(0.1f, 0.3f);
    ASSERT_GE(x, 0.1f);
    ASSERT_LE(x, 0.3f);
  }
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
  // Reversed bounds are accepted, and the result still lies between them.
  const float swapped = r.Range(5.0f, -5.0f);
  EXPECT_GE(swapped, -5.0f);
  EXPECT_LE(swapped, 5.0f);
}

TEST(Random, IntegerRangesExcludeTheTopAndCoverEveryValue) {
  Random r(3);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  // With the top excluded, -2 to 3 holds five values: -2, -1, 0, 1 and 2.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(r.Range(1), 0);
  EXPECT_EQ(r.Range(0), 0);
  EXPECT_EQ(r.Range(4, 4), 4);
  // An empty or reversed integer range returns its first argument.
  EXPECT_EQ(r.Range(9, 2), 9);
  // The distance between these bounds does not fit in an int, so a plain signed subtraction would
  // overflow.
  const int wide = r.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(wide, std::numeric_limits<int>::max());
}

}  // namespace hs
