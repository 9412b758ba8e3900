/*
 * Reads the real-time clock, converts it to local time and builds a DateTime from the parts,
 * giving a default DateTime when the conversion fails.
 */
#include "platform/posix/system_local_clock.hpp"

#include <ctime>

namespace hs {

DateTime SystemLocalClock::Now() const {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  if (localtime_r(&now.tv_sec, &local) == nullptr) return DateTime();
  // tm counts years from 1900 and months from 0; nanoseconds become 100 ns units.
  const std::optional<DateTime> value =
      DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec,  // leap second
                          now.tv_nsec / 100);
  return value.value_or(DateTime());
}

}  // namespace hs
