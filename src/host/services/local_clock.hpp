#pragma once
// The wall clock in the device's local time, for points in time the game stores (the ad
// suspension's start, the rate prompt's next-show time, log lines). Frame time lives elsewhere.

#include "util/date_time.hpp"

namespace hs {

class LocalClock {
 public:
  virtual ~LocalClock() = default;

  // The current local date and time, to the tick where the system has that precision.
  virtual DateTime Now() const = 0;
  // Today's local date at 00:00.
  DateTime Today() const { return Now().Date(); }
};

}  // namespace hs
