#pragma once
// 32-bit integer sums that stop at the ends of the range instead of wrapping round. The wallet,
// the score and the mission counters add through these, so a huge reward or a tampered save can
// never turn a balance negative.

#include <cstdint>
#include <limits>

namespace hs {

class SaturatingInt {
 public:
  SaturatingInt() = delete;

  // a + b, clamped to [INT32_MIN, INT32_MAX].
  static constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b);
    return Clamp(sum);
  }
  // a - b, clamped to [INT32_MIN, INT32_MAX].
  static constexpr std::int32_t Subtract(std::int32_t a, std::int32_t b) {
    const std::int64_t difference = static_cast<std::int64_t>(a) - static_cast<std::int64_t>(b);
    return Clamp(difference);
  }

 private:
  static constexpr std::int32_t Clamp(std::int64_t value) {
    constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    if (value < kMin) return static_cast<std::int32_t>(kMin);
    if (value > kMax) return static_cast<std::int32_t>(kMax);
    return static_cast<std::int32_t>(value);
  }
};

}  // namespace hs
