/*
 * Compares the system clock with the C library's local time, and checks that the manual clock
 * moves only when told to, across midnight too.
 */
#include "platform/posix/system_local_clock.hpp"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/headless/manual_local_clock.hpp"

namespace hs {
namespace {

TEST(SystemLocalClock, AgreesWithTheLocalCalendar) {
  const SystemLocalClock clock;
  // Reading the time on both sides shows whether a second ticked over in between, in which case
  // the fields could rightly differ.
  const std::time_t before = std::time(nullptr);
  const DateTime now = clock.Now();
  const std::time_t after = std::time(nullptr);
  std::tm local{};
  ASSERT_NE(localtime_r(&before, &local), nullptr);
  if (before == after) {  // the same second: compare every field
    EXPECT_EQ(now.WholeSeconds(),
              DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                  local.tm_hour, local.tm_min, local.tm_sec));
  }
  EXPECT_EQ(clock.Today(), now.Date());
}

TEST(ManualLocalClock, StandsStillUntilMoved) {
  ManualLocalClock clock(DateTime::FromParts(2001, 3, 27, 16, 13, 10).value());
  EXPECT_EQ(clock.Now().ToTimestampText(), "03/27/2001 04:13:10 PM");
  clock.AdvanceSeconds(3600);
  EXPECT_EQ(clock.Now().ToTimestampText(), "03/27/2001 05:13:10 PM");
  // Eight hours after 5:13:10 PM is 1:13:10 AM, so the date must roll over to the 28th.
  clock.AdvanceTicks(8 * DateTime::TicksPerHour);
  EXPECT_EQ(clock.Today(), DateTime::FromParts(2001, 3, 28));
}

}  // namespace
}  // namespace hs
