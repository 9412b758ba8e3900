#include "platform/posix/system_local_clock.hpp"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/headless/manual_local_clock.hpp"

namespace hs {
namespace {

TEST(SystemLocalClock, AgreesWithTheLocalCalendar) {
  const SystemLocalClock clock;
  const std::time_t before = std::time(nullptr);
  const DateTime now = clock.Now();
  const std::time_t after = std::time(nullptr);
  // time() reads a coarse clock that can lag the precise one by up to a tick, so the clock may
  // already stand in the second after `after`.
  const auto local = [](std::time_t t) {
    std::tm parts{};
    EXPECT_NE(localtime_r(&t, &parts), nullptr);
    return DateTime::FromParts(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                               parts.tm_hour, parts.tm_min, parts.tm_sec);
  };
  bool matched = false;
  for (std::time_t t = before; t <= after + 1; ++t) {
    matched = matched || now.WholeSeconds() == local(t);
  }
  EXPECT_TRUE(matched) << now.ToTimestampText();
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
