/*
 * Converts between calendar dates, tick counts and fixed-form texts. FromParts checks the parts
 * and packs them into one count, and ToCivil recomputes the date from that count whenever a year,
 * month or day is needed. AddMinutes goes through AddSeconds to AddTicks, which does the clamping.
 * The arithmetic relies on the count staying within 0..MaxTicks, which FromParts, FromTicks and
 * AddTicks maintain.
 */
#include "util/date_time.hpp"

#include <cmath>
#include <cstdio>

namespace hs {
namespace {

// Days since 0001-01-01 of a proleptic Gregorian date (after H. Hinnant's days_from_civil).
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so a leap day falls at the very end and January and February
  // belong to the year before.
  const int y = year - (month <= 2 ? 1 : 0);
  const int era = y / 400;  // y >= 0 for years 1..9999
  const int yearOfEra = y - era * 400;
  const int monthFromMarch = month > 2 ? month - 3 : month + 9;
  // Gives the days before the month without a table: July has monthFromMarch 4, and (612 + 2) / 5
  // = 122 = 31 + 30 + 31 + 30.
  const int dayOfYear = (153 * monthFromMarch + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719468 shifts 0000-03-01 to 1970-01-01; 719162 days lie between 0001-01-01 and 1970-01-01.
  return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 719468 + 719162;
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

int Hour12(int hour) {
  return hour % 12 == 0 ? 12 : hour % 12;
}

const char* Meridiem(int hour) {
  return hour < 12 ? "AM" : "PM";
}

// Does no bounds check: the caller must make sure that pos + count lies within the text. Signs and
// spaces are refused.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t count) {
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, std::int64_t ticksIntoSecond) {
  // The month is tested before DaysInMonth runs, because that function indexes its table with
  // month - 1.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59 || ticksIntoSecond < 0 || ticksIntoSecond >= TicksPerSecond) {
    return std::nullopt;
  }
  // The tick constants are 64-bit, so the products are too. 0001-01-02 01:00 gives 864,000,000,000
  // + 36,000,000,000 ticks.
  return DateTime(DaysFromCivil(year, month, day) * TicksPerDay + hour * TicksPerHour +
                  minute * TicksPerMinute + second * TicksPerSecond + ticksIntoSecond);
}

std::optional<DateTime> DateTime::FromTicks(std::int64_t ticks) {
  if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
  return DateTime(ticks);
}

DateTime::Civil DateTime::ToCivil() const {
  // Inverse of DaysFromCivil (H. Hinnant's civil_from_days), counted from 0000-03-01.
  const std::int64_t z = _ticks / TicksPerDay - 719162 + 719468;
  const std::int64_t era = z / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last day of an era, 146096, gives (146096
  // - 100 + 4 - 1) / 365 = 399, not 400.
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

int DateTime::Year() const {
  return ToCivil().year;
}
int DateTime::Month() const {
  return ToCivil().month;
}
int DateTime::Day() const {
  return ToCivil().day;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  // Compares with the room left before adding, so the sum cannot overflow.
  if (ticks > 0 && ticks > MaxTicks - _ticks) return DateTime(MaxTicks);
  if (ticks < 0 && ticks < -_ticks) return DateTime(0);
  return DateTime(_ticks + ticks);
}

DateTime DateTime::AddSeconds(double seconds) const {
  const double ticks = std::round(seconds * static_cast<double>(TicksPerSecond));
  // NaN and values beyond the range must be caught before the cast below, which is undefined for
  // them. A NaN leaves the time unchanged.
  if (std::isnan(ticks)) return *this;
  if (ticks >= static_cast<double>(MaxTicks)) return AddTicks(MaxTicks);
  if (ticks <= -static_cast<double>(MaxTicks)) return AddTicks(-MaxTicks);
  return AddTicks(static_cast<std::int64_t>(ticks));
}

DateTime DateTime::AddMinutes(double minutes) const {
  return AddSeconds(minutes * 60.0);
}

std::string DateTime::ToTimestampText() const {
  const Civil date = ToCivil();
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d %s", date.month, date.day,
                date.year, Hour12(Hour()), Minute(), Second(), Meridiem(Hour()));
  return buffer;
}

std::string DateTime::ToGeneralText() const {
  const Civil date = ToCivil();
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%d/%d/%04d %d:%02d:%02d %s", date.month, date.day,
                date.year, Hour12(Hour()), Minute(), Second(), Meridiem(Hour()));
  return buffer;
}

std::optional<DateTime> DateTime::ParseTimestampText(std::string_view text) {
  // MM/dd/yyyy hh:mm:ss tt
  // 0123456789012345678901
  if (text.size() != 22 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':' || text[19] != ' ') {
    return std::nullopt;
  }
  // The length test above guarantees that the positions read from here on exist.
  const auto month = Digits(text, 0, 2);
  const auto day = Digits(text, 3, 2);
  const auto year = Digits(text, 6, 4);
  const auto hour12 = Digits(text, 11, 2);
  const auto minute = Digits(text, 14, 2);
  const auto second = Digits(text, 17, 2);
  if (!month || !day || !year || !hour12 || !minute || !second || *hour12 < 1 || *hour12 > 12) {
    return std::nullopt;
  }
  // Clearing bit 0x20 turns 'a' (0x61) into 'A' (0x41).
  const char m0 = static_cast<char>(text[20] & ~0x20);  // upper case for ASCII letters
  const char m1 = static_cast<char>(text[21] & ~0x20);
  if ((m0 != 'A' && m0 != 'P') || m1 != 'M') return std::nullopt;
  // The remainder turns 12 into 0, so 12 AM is hour 0, 12 PM is 12 and 04 PM is 16.
  const int hour = *hour12 % 12 + (m0 == 'P' ? 12 : 0);
  return FromParts(*year, *month, *day, hour, *minute, *second);
}

}  // namespace hs
