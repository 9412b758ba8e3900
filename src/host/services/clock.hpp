#pragma once
// The platform's monotonic clock. The SDL backend reads the performance counter; the headless
// backend is a manual clock that tests and the fixed-step mode advance by hand.

namespace hs {

class IClock {
 public:
  virtual ~IClock() = default;
  // Seconds since an arbitrary fixed origin; never decreases.
  virtual double NowSeconds() const = 0;
};

}  // namespace hs
