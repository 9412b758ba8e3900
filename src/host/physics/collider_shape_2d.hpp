#pragma once
// A collider's shape placed in the world, and the overlap test between two of them.
//
// Boxes may be turned about Z; circles are round whatever the scale (a circle on a non-uniformly
// scaled object takes the larger of |scale.x| and |scale.y|). Overlap is strict: shapes that
// only touch along an edge or at a point do not overlap, so a zero-sized shape never does.

#include <cmath>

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
  bool IsFinite() const {
    return std::isfinite(boundsMin.x) && std::isfinite(boundsMin.y) &&
           std::isfinite(boundsMax.x) && std::isfinite(boundsMax.y);
  }
  static bool Overlap(const ColliderShape2D& a, const ColliderShape2D& b);

  // A box whose turn is none: its bounds are its outline.
  bool IsLevelBox() const { return kind == Kind::Box && cosAngle == 1.0f && sinAngle == 0.0f; }
  // Overlap of two finite level boxes, with the same result as Overlap (the separating-axis
  // test on the two world axes, after the bounds), without its general work. Every test is
  // made, with no branch between them: the contact pass asks it of pairs that overlap about as
  // often as not.
  static bool LevelBoxesOverlap(const ColliderShape2D& a, const ColliderShape2D& b) {
    const bool bounds = (a.boundsMax.x > b.boundsMin.x) & (b.boundsMax.x > a.boundsMin.x) &
                        (a.boundsMax.y > b.boundsMin.y) & (b.boundsMax.y > a.boundsMin.y);
    const Vector2 d = b.center - a.center;
    const bool outline = (std::fabs(d.x) < a.halfExtents.x + b.halfExtents.x) &
                         (std::fabs(d.y) < a.halfExtents.y + b.halfExtents.y);
    return bounds & outline;
  }
};

}  // namespace hs
