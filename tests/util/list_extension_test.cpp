/*
 * Checks list helpers for moving, removing, random picking and sorting, mainly at their edges:
 * empty lists, indexes out of range and NaN values. Random helpers receive a scripted source, so
 * each result follows from a known index.
 */
#include "util/list_extension.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace hs {
namespace {

struct FixedPicks {
  std::vector<int> ints{};
  std::size_t used = 0;
  // Ignores the requested size and returns the next scripted index. Asking for more than were
  // listed throws from at(), which fails the test.
  int Range(int /*n*/) { return ints.at(used++); }
};

using Ints = std::vector<int>;

TEST(ListExtension, FrontInsertionMovesAndRemovalKeepToTheirBounds) {
  Ints scores{10, 20, 30};
  ListExtension::AddToFront(scores, 5);
  EXPECT_EQ(scores, (Ints{5, 10, 20, 30}));
  // Index 2 holds 20. It moves to the front and the others shift back in their old order.
  ListExtension::MoveItemAtIndexToFront(scores, 2);
  EXPECT_EQ(scores, (Ints{20, 5, 10, 30}));
  // Index 0 is already at the front; 4 equals the size, and -1 and 9 lie outside. All four leave
  // the list alone.
  for (const int index : {0, 4, -1, 9}) {
    ListExtension::MoveItemAtIndexToFront(scores, index);
    EXPECT_EQ(scores, (Ints{20, 5, 10, 30})) << index;
  }
  ListExtension::RemoveAtEnd(scores);
  EXPECT_EQ(scores, (Ints{20, 5, 10}));
  Ints empty;
  ListExtension::RemoveAtEnd(empty);
  EXPECT_TRUE(empty.empty());
}

TEST(ListExtension, RandomPicksTakeOneRollAndAnEmptyListGivesTheDefault) {
  std::vector<std::string> games{"Reef", "Pier", "Fort"};
  // Each call below uses one entry: index 1 reads Pier, index 2 removes Fort, index 0 swaps Reef
  // for Dock, and index 0 removes Dock.
  FixedPicks picks{.ints = {1, 2, 0, 0}};
  EXPECT_EQ(ListExtension::GetRandomItem(games, picks), "Pier");
  EXPECT_EQ(ListExtension::GetAndRemoveRandomItem(games, picks), "Fort");
  EXPECT_EQ(games, (std::vector<std::string>{"Reef", "Pier"}));
  EXPECT_EQ(ListExtension::GetAndReplaceRandomItem(games, std::string("Dock"), picks), "Reef");
  EXPECT_EQ(games, (std::vector<std::string>{"Dock", "Pier"}));
  EXPECT_EQ(ListExtension::GetIndexOfRemovedRandomItem(games, picks), 0);
  EXPECT_EQ(games, (std::vector<std::string>{"Pier"}));

  std::vector<std::string> none;
  FixedPicks unused{};
  EXPECT_EQ(ListExtension::GetRandomItem(none, unused), "");
  EXPECT_EQ(ListExtension::GetAndRemoveRandomItem(none, unused), "");
  // An empty list gives 0, which is also a valid index, so callers must check for emptiness
  // themselves.
  EXPECT_EQ(ListExtension::GetIndexOfRemovedRandomItem(none, unused), 0);
  EXPECT_EQ(ListExtension::GetAndReplaceRandomItem(none, std::string("x"), unused), "");
  // The replacement text is not added when there was nothing to replace.
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(unused.used, 0u);
}

TEST(ListExtension, NumericSortsGoBothWaysAndKeepNaNsAtTheEnd) {
  Ints ints{3, -1, 7, 3};
  ListExtension::SortHighestToLowest(ints);
  EXPECT_EQ(ints, (Ints{7, 3, 3, -1}));
  ListExtension::SortLowestToHighest(ints);
  EXPECT_EQ(ints, (Ints{-1, 3, 3, 7}));
  // Comparisons with NaN are false, which breaks the ordering that std::sort requires, so NaNs
  // need separate handling.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<float> floats{2.5f, nan, -4.0f, 10.0f};
  ListExtension::SortHighestToLowest(floats);
  ASSERT_EQ(floats.size(), 4u);
  // Compared one by one, because NaN is not equal to itself and a whole-list comparison would
  // fail.
  EXPECT_EQ(floats[0], 10.0f);
  EXPECT_EQ(floats[1], 2.5f);
  EXPECT_EQ(floats[2], -4.0f);
  EXPECT_TRUE(std::isnan(floats[3]));
}

}  // namespace
}  // namespace hs
