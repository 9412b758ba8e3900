#pragma once
// A local calendar date and time (no time zone attached), counted in 100-nanosecond ticks since
// 0001-01-01 00:00:00 of the proleptic Gregorian calendar, for years 1 to 9999. Texts use one fixed
// English culture so that what is written on one device reads back the same on any other.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hs {

class DateTime {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;
  static constexpr std::int64_t MaxTicks =
      3'652'059 * TicksPerDay - 1;  // 9999-12-31 23:59:59.9999999

  // 0001-01-01 00:00:00.
  constexpr DateTime() = default;

  // Nothing for a date or time that does not exist (month 13, 30 February, hour 24, ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0,
                                           std::int64_t ticksIntoSecond = 0);
  // Nothing outside 0..MaxTicks.
  static std::optional<DateTime> FromTicks(std::int64_t ticks);

  constexpr std::int64_t Ticks() const { return _ticks; }
  int Year() const;
  int Month() const;  // 1..12
  int Day() const;    // 1..31
  int Hour() const { return static_cast<int>(_ticks / TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(_ticks / TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(_ticks / TicksPerSecond % 60); }
  // The same day at 00:00:00.
  DateTime Date() const { return DateTime(_ticks - _ticks % TicksPerDay); }
  // The same moment with the fraction of a second dropped.
  DateTime WholeSeconds() const { return DateTime(_ticks - _ticks % TicksPerSecond); }

  // Moves by a number of ticks, clamped to the representable range.
  DateTime AddTicks(std::int64_t ticks) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;

  // "MM/dd/yyyy hh:mm:ss tt": two-digit month, day, four-digit year, 12-hour clock hour, minutes,
  // seconds, then "AM" or "PM" ("03/27/2001 04:13:10 PM"). The fraction of a second is dropped.
  std::string ToTimestampText() const;
  // Reads exactly that form (AM/PM in either case); nothing for any other text or an impossible
  // date.
  static std::optional<DateTime> ParseTimestampText(std::string_view text);
  // The general date-and-time form used in the log file: "M/d/yyyy h:mm:ss tt" ("3/7/2001 4:13:10
  // PM").
  std::string ToGeneralText() const;

  constexpr auto operator<=>(const DateTime&) const = default;
  // Ticks from `other` to this one (negative when this one is earlier).
  constexpr std::int64_t operator-(const DateTime& other) const { return _ticks - other._ticks; }

 private:
  constexpr explicit DateTime(std::int64_t ticks) : _ticks(ticks) {}

  struct Civil {
    int year;
    int month;
    int day;
  };
  Civil ToCivil() const;

  std::int64_t _ticks = 0;
};

}  // namespace hs
