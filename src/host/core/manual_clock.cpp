/*
 * Keeps time monotonic: zero, negative, non-finite or earlier values leave it unchanged.
 */
#include "host/core/manual_clock.hpp"

#include <cmath>

namespace hs {

void ManualClock::Advance(double seconds) {
  if (std::isfinite(seconds) && seconds > 0.0) _now += seconds;
}

void ManualClock::Set(double seconds) {
  if (std::isfinite(seconds) && seconds > _now) _now = seconds;
}

}  // namespace hs
