#pragma once
// Where a time that only grows stands within a repeating period: the same bits as
// std::fmod(x, period) for x >= 0 and period > 0, but in a few steps whatever x / period is,
// where the C library's fmod works through the quotient bit by bit (its cost grows with the
// number of periods passed, so with the age of a looping animation).
//
// Why it is exact: fmod's result r = x - n * period (n the true quotient, rounded down) is a
// double. The rounded division never falls below the integer n (rounding is monotonic and n is
// a double while x / period stays below 2^51), so q = floor(x / period) is n or n + 1. fma
// gives x - q * period with one rounding, exact for both: r itself, or r - period (a multiple
// of period's ulp no larger than period), to which period is added back exactly. Anything else
// (a negative, infinite or NaN argument, a quotient of 2^51 or more) goes to std::fmod.

#include <cmath>

namespace hs {

inline double WrapToPeriod(double x, double period) {
  constexpr double kExactQuotients = 2251799813685248.0;  // 2^51
  if (!(x >= 0.0) || !(period > 0.0) || !std::isfinite(x)) return std::fmod(x, period);
  if (x < period) return x;  // the first period (an infinite one included); keeps -0
  const double quotient = x / period;
  if (!(quotient < kExactQuotients)) return std::fmod(x, period);
  const double r = std::fma(-std::floor(quotient), period, x);
  return r < 0.0 ? r + period : r;
}

}  // namespace hs
