/*
 * Bounds a position to the quay with two step functions of x, one for each side; each returns the
 * open floor outside its own bands, so at most one of them raises it at a given x.
 */
#include "player/walkable_area.hpp"

#include <algorithm>

namespace hs {

float WalkableArea::LeftFloor(float x) {
  if (x <= -7.5f) return 0.09f;
  if (x <= -7.25f) return 0.0f;
  if (x <= -7.0f) return -0.11f;
  if (x <= -6.5f) return -0.25f;
  if (x <= -5.5f) return -0.35f;
  return kOpenFloor;
}

float WalkableArea::RightFloor(float x) {
  if (x >= 7.5f) return 0.09f;
  if (x >= 7.25f) return -0.1f;
  if (x >= 7.0f) return -0.11f;
  if (x >= 6.5f) return -0.25f;
  if (x >= 5.5f) return -0.35f;
  return kOpenFloor;
}

float WalkableArea::Floor(float x) { return std::max(LeftFloor(x), RightFloor(x)); }

Vector3 WalkableArea::Clamp(Vector3 position) {
  // x comes first because the floors are looked up from it: (9, -1) becomes x 7.7, then y -0.45,
  // then y 0.09.
  position.x = std::clamp(position.x, -kHalfWidth, kHalfWidth);
  position.y = std::clamp(position.y, LeftFloor(position.x), kCeiling);
  position.y = std::clamp(position.y, RightFloor(position.x), kCeiling);
  return position;
}

}  // namespace hs
