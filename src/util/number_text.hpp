#pragma once
// Number texts in the game's one fixed culture (English: "," groups thousands, "." is the point).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hs {

class NumberText {
 public:
  NumberText() = delete;

  // Digits grouped in threes with ",", no decimals, minus sign kept: 1234567 -> "1,234,567".
  static std::string CommaNumber(std::int64_t value);
  // The same text appended to `out`; allocates nothing when `out` has the capacity (counters that
  // change every frame keep one string and clear it).
  static void AppendCommaNumber(std::string& out, std::int64_t value);
  // Plain decimal digits: -1234 -> "-1234".
  static std::string Decimal(std::int64_t value);
  // The value rounded to a whole number (exact halves to even), with no digits at all when that is
  // 0: 58.82 -> "59", 0.3 -> "".
  static std::string Whole(double value);
  // At most two decimals, trailing zeros and a trailing point dropped, no digit before the point
  // below 1, nothing at all for 0: 17.0 -> "17", 0.5 -> ".5", 16.996 -> "17", 1.25 -> "1.25".
  // Rounds to the nearest hundredth of the value as stored (exact binary halves to even).
  static std::string TwoDecimals(double value);

  // Nearest integer value, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
  static double RoundHalfToEven(double value);

  // An optional sign followed by decimal digits and nothing else (no spaces, no decimals);
  // anything else, or a value out of range, gives nothing.
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  static std::optional<std::int64_t> ParseInt64(std::string_view text);
};

}  // namespace hs
