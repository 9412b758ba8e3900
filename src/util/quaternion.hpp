#pragma once
// A unit quaternion for 3D rotations, and the Euler convention the engine uses everywhere:
// angles in degrees, applied to a vector around Z first, then X, then Y (q = qy * qx * qz).

#include <cmath>

#include "util/vector.hpp"

namespace hs {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  // Rotation of `degrees` around `axis` (need not be normalised; a zero axis gives identity).
  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
  }

  static Quaternion Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
  }

  // Euler angles in degrees, each in [0, 360), in the convention of Euler().
  Vector3 ToEuler() const {
    const float m02 = 2.0f * (x * z + y * w);
    const float m10 = 2.0f * (x * y + z * w);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    const float m12 = 2.0f * (y * z - x * w);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    float ex = 0.0f;
    float ey = 0.0f;
    float ez = 0.0f;
    const float sinX = -m12;
    if (std::fabs(sinX) < 0.99999f) {
      ex = std::asin(sinX);
      ey = std::atan2(m02, m22);
      ez = std::atan2(m10, m11);
    } else {  // looking straight up or down: fold the Z turn into Y
      const float m00 = 1.0f - 2.0f * (y * y + z * z);
      const float m20 = 2.0f * (x * z - y * w);
      ex = sinX > 0.0f ? kPi * 0.5f : -kPi * 0.5f;
      ey = std::atan2(-m20, m00);
    }
    return {Wrap360(ex / kDegToRad), Wrap360(ey / kDegToRad), Wrap360(ez / kDegToRad)};
  }

  constexpr Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
  }

  // Rotates a vector.
  constexpr Vector3 operator*(Vector3 v) const {
    // v' = v + 2w(q x v) + 2 q x (q x v)
    const Vector3 q{x, y, z};
    const Vector3 t = Cross(q, v) * 2.0f;
    return v + t * w + Cross(q, t);
  }

  // The inverse of a unit quaternion.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

  constexpr bool operator==(const Quaternion&) const = default;

 private:
  static constexpr float kPi = 3.14159265358979323846f;
  static constexpr float kDegToRad = kPi / 180.0f;

  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Maps to [0, 360); values a hair below 360 (rounding of a full turn) become 0.
  static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f - 1e-4f) d = 0.0f;
    return d;
  }
};

}  // namespace hs
