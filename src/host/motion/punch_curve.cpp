/*
 * Evaluates a decaying chain of half-sine lobes in closed form, with no state between calls.
 */
#include "host/motion/punch_curve.hpp"

#include <algorithm>
#include <cmath>

namespace hs {

float PunchCurve::Evaluate(float u, int vibrato, float elasticity) {
  if (!(u > 0.0f) || u >= 1.0f) return 0.0f;
  const int lobes = std::clamp(vibrato, 1, kMaxVibrato);
  const float bounce = std::clamp(elasticity, 0.0f, 1.0f);
  const double scaled = static_cast<double>(u) * lobes;
  const int k = std::min(static_cast<int>(scaled), lobes - 1);
  const double within = scaled - k;
  // For 4 lobes at u = 0.3, scaled is 1.2, so k = 1, within = 0.2 and the amplitude is 3 / 4.
  const double amplitude = static_cast<double>(lobes - k) / lobes;
  const double side = (k % 2 == 0) ? 1.0 : -static_cast<double>(bounce);
  constexpr double kPi = 3.14159265358979323846;
  return static_cast<float>(side * amplitude * std::sin(kPi * within));
}

}  // namespace hs
