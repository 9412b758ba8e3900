/*
 * Offers compile-time constants and small by-value helpers that share no state, so they can be
 * used in constant expressions and from any thread.
 */
#pragma once
// Named 3D directions and copies of a point with one or two coordinates replaced (the input is
// not changed).

#include "util/vector.hpp"

namespace hs {

class Vector3Extension {
 public:
  Vector3Extension() = delete;

  // The axes follow y up and z forward, so back and forward differ only in the sign of z.
  static constexpr Vector3 back{0.0f, 0.0f, -1.0f};
  static constexpr Vector3 down{0.0f, -1.0f, 0.0f};
  static constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
  static constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
  static constexpr Vector3 one{1.0f, 1.0f, 1.0f};
  static constexpr Vector3 right{1.0f, 0.0f, 0.0f};
  static constexpr Vector3 up{0.0f, 1.0f, 0.0f};
  static constexpr Vector3 zero{0.0f, 0.0f, 0.0f};

  // Drops z, so converting to 2D and back loses the depth.
  static constexpr Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
  static constexpr Vector3 NewX(Vector3 v, float x) { return {x, v.y, v.z}; }
  static constexpr Vector3 NewY(Vector3 v, float y) { return {v.x, y, v.z}; }
  static constexpr Vector3 NewZ(Vector3 v, float z) { return {v.x, v.y, z}; }
  // The coordinate not named is kept: NewXY of (1, 2, 3) with 8 and 9 gives (8, 9, 3).
  static constexpr Vector3 NewXY(Vector3 v, float x, float y) { return {x, y, v.z}; }
  static constexpr Vector3 NewXZ(Vector3 v, float x, float z) { return {x, v.y, z}; }
  static constexpr Vector3 NewYZ(Vector3 v, float y, float z) { return {v.x, y, z}; }
};

}  // namespace hs
