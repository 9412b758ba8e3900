/*
 * Formats numbers for display and parses integers strictly. Whole and TwoDecimals hand infinities
 * and NaN to NonFinite and return an empty text when the result rounds to zero. ParseInt32 narrows
 * what ParseInt64 accepts, so both follow the same syntax.
 */
#include "util/number_text.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace hs {
namespace {

std::string NonFinite(double value) {
  // NaN is tested first because it compares false with 0 and would come out as "Infinity".
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string NumberText::CommaNumber(std::int64_t value) {
  std::string out;
  AppendCommaNumber(out, value);
  return out;
}

void NumberText::AppendCommaNumber(std::string& out, std::int64_t value) {
  // Work on the magnitude as unsigned so that the most negative value has a magnitude too.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  char buffer[32];  // 19 digits, 6 separators and a sign at most; filled from the end
  char* end = buffer + sizeof buffer;
  char* begin = end;
  int digits = 0;
  do {
    // Digits come out lowest first, so a comma goes in before the 4th, 7th and so on, and none
    // ends up leading: 123456 gives "123,456".
    if (digits > 0 && digits % 3 == 0) *--begin = ',';
    *--begin = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
    ++digits;
  } while (magnitude != 0);
  if (value < 0) *--begin = '-';
  out.append(begin, end);
}

std::string NumberText::Decimal(std::int64_t value) {
  return std::to_string(value);
}

double NumberText::RoundHalfToEven(double value) {
  if (!std::isfinite(value)) return value;
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return floor + 1.0;
  if (fraction < 0.5) return floor;
  // Only an exact half gets here: 2.5 has floor 2, which is even and stays; -3.5 has floor -4 and
  // stays too.
  return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

std::string NumberText::Whole(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  const double rounded = RoundHalfToEven(value);
  if (rounded == 0.0) return {};
  // The largest double has 309 digits before the point, so 400 characters are enough.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
  return buffer;
}

std::string NumberText::TwoDecimals(double value) {
  if (!std::isfinite(value)) return NonFinite(value);
  char buffer[400];
  // printf rounds the exact binary value to nearest, ties to even.
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  // The zeros stop at the point, so 100 goes "100.00", "100.", "100" and keeps its own zeros.
  if (text.back() == '.') text.pop_back();
  const bool negative = text.front() == '-';
  std::string magnitude = negative ? text.substr(1) : text;
  if (magnitude.rfind("0", 0) == 0) magnitude.erase(0, 1);  // "0.5" -> ".5", "0" -> ""
  // Catches small negatives too: -0.001 prints as "-0.00" and shrinks to "-0", leaving no
  // magnitude and so no lone minus sign.
  if (magnitude.empty()) return {};
  return negative ? "-" + magnitude : magnitude;
}

std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text) {
  // std::from_chars accepts a minus but no plus, so one plus is removed here; "++5" and "+-5" are
  // then refused.
  const bool plus = !text.empty() && text.front() == '+';
  if (plus) text.remove_prefix(1);
  if (text.empty() || text.front() == '+' || (plus && text.front() == '-')) return std::nullopt;
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // Text left over, as in "12a", fails just as an overflow does.
  if (error != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

std::optional<std::int32_t> NumberText::ParseInt32(std::string_view text) {
  const std::optional<std::int64_t> wide = ParseInt64(text);
  if (!wide || *wide < std::numeric_limits<std::int32_t>::min() ||
      *wide > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(*wide);
}

}  // namespace hs
