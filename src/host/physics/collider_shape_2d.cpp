/*
 * Builds boxes and circles placed in the world and decides whether two of them overlap. The
 * factories work out the turn and the world-aligned bounds once, so changing a centre or size
 * afterwards leaves the bounds stale. The overlap test rejects on those bounds first, then picks
 * an exact test by the two kinds.
 */
#include "host/physics/collider_shape_2d.hpp"

#include <algorithm>
#include <cmath>

namespace hs {

namespace {

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;

bool CirclesOverlap(const ColliderShape2D& a, const ColliderShape2D& b) {
  const float reach = a.radius + b.radius;
  // Squared on both sides to avoid a square root. Radii 1 and 2 at distance 3 give 9 < 9, so
  // touching circles stay apart.
  return (a.center - b.center).SqrMagnitude() < reach * reach;
}

bool BoxCircleOverlap(const ColliderShape2D& box, const ColliderShape2D& circle) {
  const Vector2 d = circle.center - box.center;
  // The circle's centre in the box's own frame.
  const float lx = box.cosAngle * d.x + box.sinAngle * d.y;
  const float ly = -box.sinAngle * d.x + box.cosAngle * d.y;
  // Clamping gives the box's nearest point to the circle's centre; a centre inside the box is its
  // own nearest point, at distance zero.
  const float cx = std::clamp(lx, -box.halfExtents.x, box.halfExtents.x);
  const float cy = std::clamp(ly, -box.halfExtents.y, box.halfExtents.y);
  const float dx = lx - cx;
  const float dy = ly - cy;
  return dx * dx + dy * dy < circle.radius * circle.radius;
}

// Half the length of a box's shadow on a unit axis.
float ProjectedHalf(const ColliderShape2D& box, Vector2 axis) {
  const Vector2 ux{box.cosAngle, box.sinAngle};
  const Vector2 uy{-box.sinAngle, box.cosAngle};
  return box.halfExtents.x * std::fabs(Vector2::Dot(ux, axis)) +
         box.halfExtents.y * std::fabs(Vector2::Dot(uy, axis));
}

// Separating axes: the two axes of each box.
bool BoxesOverlap(const ColliderShape2D& a, const ColliderShape2D& b) {
  const Vector2 axes[4] = {{a.cosAngle, a.sinAngle},
                           {-a.sinAngle, a.cosAngle},
                           {b.cosAngle, b.sinAngle},
                           {-b.sinAngle, b.cosAngle}};
  const Vector2 d = b.center - a.center;
  for (const Vector2& axis : axes) {
    const float distance = std::fabs(Vector2::Dot(d, axis));
    // One axis with a gap proves the boxes apart, so the rest are skipped.
    if (distance >= ProjectedHalf(a, axis) + ProjectedHalf(b, axis)) return false;
  }
  return true;
}

}  // namespace

ColliderShape2D ColliderShape2D::Box(Vector2 center, Vector2 halfExtents, float degrees) {
  ColliderShape2D s;
  s.kind = Kind::Box;
  s.center = center;
  // Sizes must not be negative: std::clamp in the circle test needs its low limit at or below its
  // high one.
  s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y)};
  // An unturned box keeps the exact defaults 1 and 0 that IsLevelBox compares against. At 360
  // degrees rounding leaves a tiny sine, so that box is not level.
  if (degrees != 0.0f) {
    s.cosAngle = std::cos(degrees * kDegToRad);
    s.sinAngle = std::sin(degrees * kDegToRad);
  }
  // Half extents 2 and 1 turned by 90 degrees give about 1 across and 2 up.
  const float ex = std::fabs(s.cosAngle) * s.halfExtents.x + std::fabs(s.sinAngle) * s.halfExtents.y;
  const float ey = std::fabs(s.sinAngle) * s.halfExtents.x + std::fabs(s.cosAngle) * s.halfExtents.y;
  s.boundsMin = {center.x - ex, center.y - ey};
  s.boundsMax = {center.x + ex, center.y + ey};
  return s;
}

ColliderShape2D ColliderShape2D::Circle(Vector2 center, float radius) {
  ColliderShape2D s;
  s.kind = Kind::Circle;
  s.center = center;
  s.radius = std::fabs(radius);
  s.boundsMin = {center.x - s.radius, center.y - s.radius};
  s.boundsMax = {center.x + s.radius, center.y + s.radius};
  return s;
}

bool ColliderShape2D::Overlap(const ColliderShape2D& a, const ColliderShape2D& b) {
  if (a.boundsMax.x <= b.boundsMin.x || b.boundsMax.x <= a.boundsMin.x ||
      a.boundsMax.y <= b.boundsMin.y || b.boundsMax.y <= a.boundsMin.y) {
    return false;
  }
  if (a.kind == Kind::Circle && b.kind == Kind::Circle) return CirclesOverlap(a, b);
  if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
  // The mixed test takes the box first, so the arguments are swapped when a is the circle.
  return a.kind == Kind::Box ? BoxCircleOverlap(a, b) : BoxCircleOverlap(b, a);
}

}  // namespace hs
