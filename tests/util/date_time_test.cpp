/*
 * Checks the conversions between a tick count, calendar parts and two text forms. Ticks are 100 ns
 * steps counted from midnight on 1 January of year 1. Input that forms no date yields no value, so
 * the tests look at has_value() for bad input and unwrap directly where the date is known to be
 * valid.
 */
#include "util/date_time.hpp"

#include <gtest/gtest.h>

namespace hs {
namespace {

DateTime At(int y, int mo, int d, int h, int mi, int s) {
  return DateTime::FromParts(y, mo, d, h, mi, s).value();
}

TEST(DateTime, TicksOfKnownDates) {
  EXPECT_EQ(At(1, 1, 1, 0, 0, 0).Ticks(), 0);
  // 719,162 days lie between the start of year 1 and 1970; times 864,000,000,000 ticks a day, that
  // gives this number.
  EXPECT_EQ(At(1970, 1, 1, 0, 0, 0).Ticks(), 621355968000000000);
  EXPECT_EQ(At(2001, 3, 27, 16, 13, 10).Ticks(), 631213063900000000);
  EXPECT_EQ(At(9999, 12, 31, 23, 59, 59).Ticks() + DateTime::TicksPerSecond - 1,
            DateTime::MaxTicks);
}

TEST(DateTime, TicksRoundTripThroughTheCalendar) {
  // Years 1 to 9999 hold 3,652,059 days, so the loop stays within the range FromTicks accepts. The
  // extra 12345 ticks are less than a second and have to be handed back to FromParts separately,
  // or the counts would differ.
  for (std::int64_t day = 0; day < 3'652'059;
       day += 997) {  // leap days and century years on the way
    const DateTime date = DateTime::FromTicks(day * DateTime::TicksPerDay + 12345).value();
    const auto again = DateTime::FromParts(date.Year(), date.Month(), date.Day(), date.Hour(),
                                           date.Minute(), date.Second(), 12345);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->Ticks(), date.Ticks());
  }
  const DateTime leap = At(2000, 2, 29, 0, 0, 0);
  EXPECT_EQ(leap.AddMinutes(1440).Month(), 3);
  // 1900 divides by 100 but not by 400, so it has no 29 February.
  EXPECT_FALSE(DateTime::FromParts(1900, 2, 29).has_value());
  EXPECT_FALSE(DateTime::FromParts(2023, 4, 31).has_value());
  EXPECT_FALSE(DateTime::FromTicks(-1).has_value());
  EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1).has_value());
}

TEST(DateTime, TimestampTextRoundTrips) {
  const DateTime start = At(2001, 3, 27, 16, 13, 10);
  EXPECT_EQ(start.ToTimestampText(), "03/27/2001 04:13:10 PM");
  EXPECT_EQ(DateTime::ParseTimestampText("03/27/2001 04:13:10 PM"), start);
  // The 12-hour clock has no hour 0: midnight prints as 12 AM and noon as 12 PM.
  EXPECT_EQ(At(2024, 1, 5, 0, 5, 9).ToTimestampText(), "01/05/2024 12:05:09 AM");
  EXPECT_EQ(At(2024, 1, 5, 12, 0, 0).ToTimestampText(), "01/05/2024 12:00:00 PM");
  EXPECT_EQ(DateTime::ParseTimestampText("01/05/2024 12:05:09 am"), At(2024, 1, 5, 0, 5, 9));
  // The fraction of a second is dropped, as the suspension timer expects.
  const DateTime withFraction = start.AddTicks(DateTime::TicksPerSecond - 1);
  EXPECT_EQ(DateTime::ParseTimestampText(withFraction.ToTimestampText()), start);
  // Parsing wants two-digit fields and an hour from 01 to 12, and refuses a trailing space.
  for (const char* bad :
       {"", "3/27/2001 4:13:10 PM", "13/27/2001 04:13:10 PM", "02/30/2001 04:13:10 PM",
        "03/27/2001 00:13:10 PM", "03/27/2001 13:13:10 PM", "03/27/2001 04:13:10 XM",
        "03/27/2001 04:13:60 PM", "03/27/2001 04:13:10 PM ", "0a/27/2001 04:13:10 PM"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(DateTime::ParseTimestampText(bad).has_value());
  }
}

TEST(DateTime, GeneralTextAndDate) {
  const DateTime t = At(2001, 3, 7, 16, 3, 9).AddTicks(5);
  EXPECT_EQ(t.ToGeneralText(), "3/7/2001 4:03:09 PM");
  EXPECT_EQ(t.Date(), At(2001, 3, 7, 0, 0, 0));
  EXPECT_EQ(t.WholeSeconds(), At(2001, 3, 7, 16, 3, 9));
  EXPECT_EQ((At(2001, 3, 7, 17, 3, 9) - At(2001, 3, 7, 16, 3, 9)) / DateTime::TicksPerMinute, 60);
}

}  // namespace
}  // namespace hs
