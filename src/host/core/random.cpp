/*
 * Turns a 64-bit state into a repeatable sequence of random numbers. Value and both Range
 * overloads all draw through NextUInt, so they share one sequence and the order of calls decides
 * every result. Integer ranges reach it through Below, which may take more than one draw.
 */
#include "host/core/random.hpp"

#include <algorithm>

namespace hs {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
}  // namespace

void Random::Seed(std::uint64_t seed, std::uint64_t stream) {
  _state = 0;
  // The increment must be odd for the state to run through its full period of 2^64; the shift
  // drops the top bit of stream.
  _increment = (stream << 1u) | 1u;
  NextUInt();
  _state += seed;
  NextUInt();
}

std::uint32_t Random::NextUInt() {
  const std::uint64_t old = _state;
  _state = old * kMultiplier + _increment;
  const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  // With rot at 0 the mask makes the left shift 0 instead of 32, which would be undefined.
  return (xorShifted >> rot) | (xorShifted << ((32u - rot) & 31u));
}

float Random::Value() {
  constexpr float kScale = 1.0f / 16777215.0f;  // 2^24 - 1: top value maps to exactly 1
  return static_cast<float>(NextUInt() >> 8u) * kScale;
}

float Random::Range(float min, float max) {
  const float lo = std::min(min, max);
  const float hi = std::max(min, max);
  const float v = lo + (hi - lo) * Value();
  return std::clamp(v, lo, hi);  // rounding must not step outside the ends
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracting in 64 bits avoids int overflow: from -2147483648 to 2147483647 the span is
  // 4294967295.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(static_cast<std::int64_t>(min) + Below(span));
}

std::uint32_t Random::Below(std::uint32_t bound) {
  // Lemire's multiply-and-reject: no modulo bias, one draw in the common case.
  std::uint64_t m = static_cast<std::uint64_t>(NextUInt()) * bound;
  auto low = static_cast<std::uint32_t>(m);
  if (low < bound) {
    // This is 2^32 mod bound, 4 for a bound of 6; redrawing while low is under it gives each
    // result equally many draws. As it is less than bound, the test above can skip the division.
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(NextUInt()) * bound;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32u);
}

}  // namespace hs
