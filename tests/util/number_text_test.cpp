/*
 * Checks number formatting and parsing. Grouped and plain integers go through CommaNumber and
 * Decimal, while Whole and TwoDecimals write doubles and leave out zeros that carry no value.
 * Rounding goes to the nearest number, with exact halves going to the even neighbour. Parsing
 * returns no value unless the entire text is one integer that fits the type.
 */
#include "util/number_text.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace hs {
namespace {

TEST(NumberText, CommaNumberGroupsThousands) {
  EXPECT_EQ(NumberText::CommaNumber(1234567), "1,234,567");
  EXPECT_EQ(NumberText::CommaNumber(0), "0");
  EXPECT_EQ(NumberText::CommaNumber(-1234), "-1,234");
  EXPECT_EQ(NumberText::CommaNumber(999), "999");
  EXPECT_EQ(NumberText::CommaNumber(1000), "1,000");
  // The sign must not count as a digit, or a comma would follow it.
  EXPECT_EQ(NumberText::CommaNumber(-100), "-100");
  // The magnitude of this value is one more than an int64 can hold, so negating it before
  // formatting would overflow.
  EXPECT_EQ(NumberText::CommaNumber(std::numeric_limits<std::int64_t>::min()),
            "-9,223,372,036,854,775,808");
  EXPECT_EQ(NumberText::Decimal(-1234), "-1234");
  std::string label = "Coins: ";
  NumberText::AppendCommaNumber(label, 25000);
  EXPECT_EQ(label, "Coins: 25,000");
}

TEST(NumberText, WholeAndTwoDecimalForms) {
  struct Case {
    double value;
    const char* whole;
    const char* twoDecimals;
  };
  // Zero gives empty text, also when it is the result of rounding: 0.5 and 0.004 have an empty
  // whole form. 16.996 rounds to 17.00 and loses its decimals, and 0.5 loses its leading zero to
  // become ".5".
  const Case cases[] = {
      {58.8235, "59", "58.82"},
      {17.0, "17", "17"},
      {0.5, "", ".5"},
      {0.0, "", ""},
      {0.004, "", ""},
      {16.996, "17", "17"},
      {1.25, "1", "1.25"},
      {2.5, "2", "2.5"},
      {3.5, "4", "3.5"},
      {-0.5, "", "-.5"},
      {-12.349, "-12", "-12.35"},
      {30.1, "30", "30.1"},
      {1000000, "1000000", "1000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(NumberText::Whole(c.value), c.whole);
    EXPECT_EQ(NumberText::TwoDecimals(c.value), c.twoDecimals);
  }
  EXPECT_EQ(NumberText::TwoDecimals(0.125), ".12");  // an exact binary half goes to even
}

TEST(NumberText, RoundHalfToEven) {
  EXPECT_EQ(NumberText::RoundHalfToEven(59.5), 60.0);
  EXPECT_EQ(NumberText::RoundHalfToEven(60.5), 60.0);
  EXPECT_EQ(NumberText::RoundHalfToEven(-2.5), -2.0);
  EXPECT_EQ(NumberText::RoundHalfToEven(-3.5), -4.0);
  EXPECT_EQ(NumberText::RoundHalfToEven(0.49999), 0.0);
  EXPECT_EQ(NumberText::RoundHalfToEven(1.5000001), 2.0);
}

TEST(NumberText, ParseIntAcceptsOnlyWholeNumbers) {
  EXPECT_EQ(NumberText::ParseInt32("42"), 42);
  EXPECT_EQ(NumberText::ParseInt32("-7"), -7);
  EXPECT_EQ(NumberText::ParseInt32("+7"), 7);
  EXPECT_EQ(NumberText::ParseInt32("2147483647"), 2147483647);
  EXPECT_EQ(NumberText::ParseInt64("637000000000000000"), 637000000000000000);
  // 2147483648 is one above the largest int32 and must be refused, not wrapped.
  for (const char* bad :
       {"", "-", "+", "1.5", " 1", "1 ", "1e3", "0x10", "abc", "+-1", "--1", "2147483648", "12a"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(NumberText::ParseInt32(bad).has_value());
  }
  EXPECT_FALSE(NumberText::ParseInt64("9223372036854775808").has_value());
}

}  // namespace
}  // namespace hs
