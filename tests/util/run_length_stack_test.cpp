#include "util/run_length_stack.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace hs {
namespace {

// Pushes (a value) and pops (-1) applied to the stack and to a plain vector must read the same.
TEST(RunLengthStack, ReadsLikeAPlainStackThroughPushesAndPops) {
  const std::vector<int> steps = {0, 1, 1, -1, 2, 2, 2, -1, -1, -1, 1, 1, 0, -1, -1, -1, 3, -1};
  RunLengthStack<int> stack;
  std::vector<int> plain;
  for (const int step : steps) {
    if (step < 0) {
      EXPECT_EQ(stack.Pop(), !plain.empty());
      if (!plain.empty()) plain.pop_back();
    } else {
      stack.Push(step);
      plain.push_back(step);
    }
    ASSERT_EQ(stack.Entries(), plain);
    ASSERT_EQ(stack.Size(), plain.size());
    if (!plain.empty()) {
      ASSERT_EQ(stack.Top(), plain.back());
    }
  }
}

TEST(RunLengthStack, APopOfAnEmptyStackChangesNothing) {
  RunLengthStack<int> stack;
  EXPECT_FALSE(stack.Pop());
  EXPECT_TRUE(stack.Empty());
  stack.Push(4);
  EXPECT_TRUE(stack.Pop());
  EXPECT_FALSE(stack.Pop());
  EXPECT_EQ(stack.Size(), 0u);
}

TEST(RunLengthStack, RepeatingTheTopGrowsNoStorage) {
  RunLengthStack<int> stack(4);
  stack.Push(0);
  for (int restart = 0; restart < 1000; ++restart) {
    stack.Push(1);  // the overlay over the run...
    stack.Push(2);
    stack.Pop();    // ...closed, and the run pushed again on the one beneath
    stack.Push(1);
  }
  EXPECT_EQ(stack.Size(), 2001u);
  ASSERT_EQ(stack.Runs().size(), 2u);
  EXPECT_EQ(stack.Runs()[1], (RunLengthStack<int>::Run{1, 2000}));
  EXPECT_EQ(stack.RunCapacity(), 4u);
}

}  // namespace
}  // namespace hs
