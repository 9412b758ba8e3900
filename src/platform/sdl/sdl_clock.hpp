#pragma once
// The window build's monotonic clock: SDL's high-resolution performance counter.

#include <cstdint>

#include "host/services/clock.hpp"

namespace hs {

class SdlClock final : public IClock {
 public:
  SdlClock();
  // Seconds since this clock was made.
  double NowSeconds() const override;

 private:
  std::uint64_t _origin;
};

}  // namespace hs
