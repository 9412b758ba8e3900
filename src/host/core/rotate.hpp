#pragma once
// Rotating a point by a quaternion with a shortcut for the identity that gives the very bits
// the full formula (Quaternion::operator*) would.
//
// Why it is exact: with q = (±0, ±0, ±0, 1) every cross product in v + 2w(q x v) + 2q x (q x v)
// is a signed zero, and adding a signed zero gives back any finite value except -0 (-0 + +0 is
// +0). So the result is v itself whenever no component of v is -0, infinite or NaN (0 x inf is
// NaN); those few go through the formula.

#include <bit>
#include <cstdint>

#include "util/quaternion.hpp"
#include "util/vector.hpp"

namespace hs {

// True when adding a signed zero leaves `value` unchanged: finite and not -0.
constexpr bool KeepsUnderZeroAdd(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return bits != 0x80000000u && (bits & 0x7F800000u) != 0x7F800000u;
}

constexpr Vector3 Rotate(Quaternion q, Vector3 v) {
  if (q == Quaternion::Identity() && KeepsUnderZeroAdd(v.x) && KeepsUnderZeroAdd(v.y) &&
      KeepsUnderZeroAdd(v.z)) {
    return v;
  }
  return q * v;
}

}  // namespace hs
