#pragma once
// The gameplay random source: PCG32 (O'Neill's permuted congruential generator, XSH-RR output),
// implemented here so that a seed gives the same sequence on every compiler and platform.
// Floats are built from 24 random bits, so Value() hits exactly 0 and exactly 1.

#include <cstdint>

namespace hs {

class Random {
 public:
  static constexpr std::uint64_t kDefaultSeed = 0x853c49e6748fea9bULL;
  static constexpr std::uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

  explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }
  // `stream` picks one of 2^63 independent sequences; the game uses the default one.
  void Seed(std::uint64_t seed, std::uint64_t stream = kDefaultStream);

  std::uint32_t NextUInt();
  // Uniform in the closed interval [0, 1].
  float Value();
  // Uniform in [min, max], both ends included; min > max is allowed (the range is swapped).
  float Range(float min, float max);
  // Uniform integer in [min, max); returns min when max <= min.
  int Range(int min, int max);
  // Uniform integer in [0, n); returns 0 when n <= 0.
  int Range(int n) { return Range(0, n); }

 private:
  std::uint32_t Below(std::uint32_t bound);  // unbiased in [0, bound), bound > 0

  std::uint64_t _state = 0;
  std::uint64_t _increment = 0;
};

}  // namespace hs
