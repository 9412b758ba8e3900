#pragma once
// A local clock that stands still until a test sets or advances it.

#include <cstdint>

#include "host/services/local_clock.hpp"

namespace hs {

class ManualLocalClock final : public LocalClock {
 public:
  explicit ManualLocalClock(DateTime now = DateTime()) : _now(now) {}

  DateTime Now() const override { return _now; }
  void Set(DateTime now) { _now = now; }
  void AdvanceTicks(std::int64_t ticks) { _now = _now.AddTicks(ticks); }
  void AdvanceSeconds(double seconds) { _now = _now.AddSeconds(seconds); }

 private:
  DateTime _now;
};

}  // namespace hs
