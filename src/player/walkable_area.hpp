#pragma once
// The part of the quay the player may stand on: x within +-7.7, y between a floor that rounds
// up towards both corners of the harbour edge and a ceiling of 2.
//
//   x                     floor        x                     floor
//   -7.7 <= x <= -7.5      0.09        5.5 <= x < 6.5        -0.35
//   -7.5 <  x <= -7.25     0           6.5 <= x < 7          -0.25
//   -7.25 < x <= -7       -0.11        7 <= x < 7.25         -0.11
//   -7 <  x <= -6.5       -0.25        7.25 <= x < 7.5       -0.1
//   -6.5 < x <= -5.5      -0.35        7.5 <= x <= 7.7        0.09
//   -5.5 < x < 5.5        -0.45
//
// Left bands are closed at their right ends, right bands at their left ends. The right side's
// band 7.25..7.5 is -0.1 where the left side's matching band is 0; that asymmetry is the quay's.

#include "util/vector.hpp"

namespace hs {

class WalkableArea {
 public:
  static constexpr float kHalfWidth = 7.7f;  // world units
  static constexpr float kCeiling = 2.0f;    // world units
  static constexpr float kOpenFloor = -0.45f;

  // Floor of the left half's bands (kOpenFloor right of -5.5).
  static float LeftFloor(float x);
  // Floor of the right half's bands (kOpenFloor left of 5.5).
  static float RightFloor(float x);
  // The floor at an x already within +-kHalfWidth: max of the two halves.
  static float Floor(float x);
  // x clamped to +-kHalfWidth, then y clamped with the left-hand floor and then with the
  // right-hand floor (ceiling 2 in both); z is kept.
  static Vector3 Clamp(Vector3 position);
};

}  // namespace hs
