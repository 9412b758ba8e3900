#pragma once
// The system clock read in the local time zone.

#include "host/services/local_clock.hpp"

namespace hs {

class SystemLocalClock final : public LocalClock {
 public:
  DateTime Now() const override;
};

}  // namespace hs
