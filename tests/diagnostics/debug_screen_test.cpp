// The on-screen log keeps its last entries, each in its level's colour.

#include "diagnostics/debug_screen.hpp"

#include <gtest/gtest.h>

#include "diagnostics_fixture.hpp"

namespace hs::test {
namespace {

// Sends one message per level to a DebugScreen and compares its whole Text(), so colours, order
// and line breaks are checked at once.
class DebugScreenTest : public DiagnosticsTest {
 protected:
  // The base class is built first, so debug already exists when this initializer uses it.
  DebugScreen& screen = debug.AddComponent<DebugScreen>();
};

TEST_F(DebugScreenTest, EachLevelHasItsColourAndAFifthEntryDropsTheFirst) {
  screen.Log("one");
  screen.LogWarning("two");
  screen.LogError("three");
  screen.LogException("four");
  EXPECT_EQ(screen.Text(),
            "<#FFFFFFFF>one</color>\n<#ECE058FF>two</color>\n"
            "<#F95B5BFF>three</color>\n<#E35BF9FF>four</color>\n");
  // Four entries are already kept, so this fifth pushes out "one" and the count stays at 4.
  screen.LogException("five");
  EXPECT_EQ(screen.EntryCount(), 4);
  EXPECT_EQ(screen.Text(),
            "<#ECE058FF>two</color>\n<#F95B5BFF>three</color>\n"
            "<#E35BF9FF>four</color>\n<#E35BF9FF>five</color>\n");
}

TEST_F(DebugScreenTest, ADisabledLogAddsNothing) {
  screen.SetEnabled(false);
  screen.LogException("unseen");
  EXPECT_EQ(screen.EntryCount(), 0);
}

}  // namespace
}  // namespace hs::test
