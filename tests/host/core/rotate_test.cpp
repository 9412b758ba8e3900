/*
 * Holds Rotate(q, v) to the exact bits of q * v for each pairing of six quaternions and twelve
 * points, so a shortcut in Rotate may not alter even the sign of a zero.
 */
#include "host/core/rotate.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace hs {
namespace {

// Bits are compared because == takes 0 and -0 for equal and a NaN for different from itself.
bool SameBits(Vector3 a, Vector3 b) {
  auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
  return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.z) == bits(b.z);
}

TEST(Rotate, GivesTheBitsOfTheFullFormulaForEveryKindOfComponent) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kTiny = std::numeric_limits<float>::denorm_min();
  constexpr float kMax = std::numeric_limits<float>::max();
  // The first four leave a point where it is and differ only in the signs of their zeros and of w.
  const Quaternion turns[] = {
      Quaternion::Identity(),
      Quaternion::Identity().Inverse(),  // (-0, -0, -0, 1)
      {0.0f, -0.0f, 0.0f, 1.0f},
      {0.0f, 0.0f, 0.0f, -1.0f},  // the same turn, but not the identity's bits
      Quaternion::Euler({0, 0, 30}),
      Quaternion::Euler({10, 20, 30}),
  };
  // Infinity times a zero component is NaN.
  const Vector3 points[] = {
      {1.5f, -2.25f, 3.0f},  {0.0f, 0.0f, 0.0f},  {-0.0f, 1.0f, 2.0f}, {1.0f, -0.0f, -0.0f},
      {-5.0f, 0.0f, 0.0f},   {kInf, 1.0f, 0.0f},  {1.0f, -kInf, 0.0f}, {kNaN, 1.0f, 2.0f},
      {kTiny, -kTiny, 0.0f}, {kMax, -kMax, 1.0f}, {0.0f, -3.0f, 0.0f}, {4.0f, 0.0f, -0.0f},
  };
  for (const Quaternion& q : turns) {
    for (const Vector3& v : points) {
      EXPECT_TRUE(SameBits(Rotate(q, v), q * v))
          << "q (" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ") v (" << v.x << ", "
          << v.y << ", " << v.z << ")";
    }
  }
}

}  // namespace
}  // namespace hs
