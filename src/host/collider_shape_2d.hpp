#pragma once
// A collider's shape placed in the world, and the overlap test between two of them.
//
// Boxes may be turned about Z; circles are round whatever the scale (a circle on a non-uniformly
// scaled object takes the larger of |scale.x| and |scale.y|). Overlap is strict: shapes that
// only touch along an edge or at a point do not overlap, so a zero-sized shape never does.

#include "util/vector.hpp"

namespace hs {

struct ColliderShape2D {
  enum class Kind { Box, Circle };

  Kind kind = Kind::Box;
  Vector2 center{};       // world units
  Vector2 halfExtents{};  // Box: half the width and height, before the turn
  float radius = 0.0f;    // Circle
  float cosAngle = 1.0f;  // Box: the turn about Z
  float sinAngle = 0.0f;
  // World-aligned bounds, for the broad phase.
  Vector2 boundsMin{};
  Vector2 boundsMax{};

  static ColliderShape2D Box(Vector2 center, Vector2 halfExtents, float degrees);
  static ColliderShape2D Circle(Vector2 center, float radius);

  // False when a coordinate is NaN or infinite (such a shape takes part in nothing).
  bool IsFinite() const;
  static bool Overlap(const ColliderShape2D& a, const ColliderShape2D& b);
};

}  // namespace hs
