#pragma once
// The headless clock: time moves only when told to.

#include "host/services/clock.hpp"

namespace hs {

class ManualClock final : public IClock {
 public:
  double NowSeconds() const override { return _now; }
  // Negative or non-finite amounts are ignored: the clock never runs backwards.
  void Advance(double seconds);
  void Set(double seconds);

 private:
  double _now = 0.0;
};

}  // namespace hs
