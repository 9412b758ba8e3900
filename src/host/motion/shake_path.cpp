/*
 * Build lays out a shake as random points between two zero offsets, and Evaluate interpolates
 * along them without drawing further random numbers, so one built path can be sampled repeatedly.
 */
#include "host/motion/shake_path.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/random.hpp"

namespace hs {

int ShakePath::PointCount(int vibrato) { return std::clamp(vibrato, 1, kMaxVibrato) + 2; }

void ShakePath::Build(Random& random, Vector3 strength, int vibrato, float randomness,
                      bool fadeOut, std::vector<Vector3>& points) {
  const int n = std::clamp(vibrato, 1, kMaxVibrato);
  const float spread = std::clamp(randomness, 0.0f, 180.0f);
  constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
  points.clear();
  points.emplace_back();
  float angle = random.Range(0.0f, 360.0f);
  for (int k = 1; k <= n; ++k) {
    if (k > 1) angle += 180.0f + random.Range(-spread, spread);
    // z swings to alternate sides, so a shake about Z alone still rocks back and forth.
    const float side = (k % 2 == 1) ? 1.0f : -1.0f;
    // A strength without z draws no random number here, which changes what a seeded source yields
    // for later points.
    const float z = strength.z != 0.0f ? side * random.Range(0.5f, 1.0f) : 0.0f;
    const Vector3 direction{std::cos(angle * kDegToRad), std::sin(angle * kDegToRad), z};
    // With n = 4 the points fade to 0.8, 0.6, 0.4 and 0.2.
    const float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(n + 1) : 1.0f;
    points.push_back(Vector3::Scale(direction, strength) * fade);
  }
  points.emplace_back();
}

Vector3 ShakePath::Evaluate(const std::vector<Vector3>& points, float u) {
  if (points.size() < 2 || !(u > 0.0f) || u >= 1.0f) return {};
  const float scaled = u * static_cast<float>(points.size() - 1);
  // For u just below 1 the float product can round up to the last index; the limit keeps points[i
  // + 1] in range.
  const auto i = std::min(static_cast<std::size_t>(scaled), points.size() - 2);
  const float f = scaled - static_cast<float>(i);
  return Vector3::Lerp(points[i], points[i + 1], f);
}

}  // namespace hs
