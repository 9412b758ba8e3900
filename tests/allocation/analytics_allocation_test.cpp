// Raising an analytics event allocates nothing once the file is open, on the game's thread or
// the writer's, the roll-overs of a small cap included: events are raised in play frames.
#include <gtest/gtest.h>

#include <cstdint>

#include "allocation_counter.hpp"
#include "platform/headless/manual_local_clock.hpp"
#include "platform/posix/analytics_file.hpp"
#include "support/temp_folder.hpp"

namespace hs {
namespace {

TEST(AnalyticsAllocations, WarmEventsAllocateNothingOnEitherThread) {
  testing::TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  ManualLocalClock clock(DateTime::FromParts(2026, 6, 1, 12, 0, 0).value());
  AnalyticsFile file(folder.Path(), clock, {.maxFileBytes = 2048, .build = "1.0.0"});
  file.CustomEvent("UIGame");
  file.Flush();
  const std::uint64_t before = bench::AllocationCount();
  for (int i = 0; i < 2000; ++i) {
    file.CustomEvent(i % 2 == 0 ? "UIGameOver" : "UIMarketingCrossPromotionClicked");
    clock.AdvanceSeconds(1.0);
    if (i % 100 == 99) file.Flush();
  }
  file.Flush();
  EXPECT_EQ(bench::AllocationCount() - before, 0u);
  EXPECT_EQ(file.DroppedEvents(), 0u);
}

}  // namespace
}  // namespace hs
