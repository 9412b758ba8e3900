#pragma once
// The value a property tween moves: up to four floats, so one tween type serves float, Vector2,
// Vector3 and Color. Interpolation is per component (colours blend channel by channel in 0..1).

#include "util/color.hpp"
#include "util/vector.hpp"

namespace hs {

struct TweenValue {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr TweenValue operator+(const TweenValue& o) const {
    return {x + o.x, y + o.y, z + o.z, w + o.w};
  }
  constexpr TweenValue operator-(const TweenValue& o) const {
    return {x - o.x, y - o.y, z - o.z, w - o.w};
  }
  constexpr TweenValue operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  constexpr bool operator==(const TweenValue&) const = default;
};

// Packs and unpacks the tweenable types; other types do not compile.
template <class T>
struct TweenValueOf;

template <>
struct TweenValueOf<float> {
  static constexpr TweenValue Pack(float v) { return {v, 0, 0, 0}; }
  static constexpr float Unpack(const TweenValue& v) { return v.x; }
};

template <>
struct TweenValueOf<Vector2> {
  static constexpr TweenValue Pack(Vector2 v) { return {v.x, v.y, 0, 0}; }
  static constexpr Vector2 Unpack(const TweenValue& v) { return {v.x, v.y}; }
};

template <>
struct TweenValueOf<Vector3> {
  static constexpr TweenValue Pack(Vector3 v) { return {v.x, v.y, v.z, 0}; }
  static constexpr Vector3 Unpack(const TweenValue& v) { return {v.x, v.y, v.z}; }
};

template <>
struct TweenValueOf<Color> {
  static constexpr TweenValue Pack(Color c) { return {c.r, c.g, c.b, c.a}; }
  static constexpr Color Unpack(const TweenValue& v) { return {v.x, v.y, v.z, v.w}; }
};

}  // namespace hs
