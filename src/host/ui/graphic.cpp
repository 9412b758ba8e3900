/*
 * Works out where a graphic lies on screen from its rect and its object's world transform, and
 * tests points against that rect. Place gives derived classes the rect, pivot, rotation and scale
 * to draw with; Raycast asks the rect transform directly. The constructor attaches that rect
 * transform, so the other methods use it without a null check.
 */
#include "host/ui/graphic.hpp"

#include <cmath>

#include "host/ui/canvas.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

namespace {

// The world rotation about z, degrees in [0, 360); unrotated objects skip the conversion.
float WorldRotationZ(const SceneObject& object) {
  return object.Rotation() == Quaternion::Identity() ? 0.0f : object.EulerAngles().z;
}

}  // namespace

Graphic::Graphic(bool raycastTarget)
    : _rect(&RectTransform::Attach(Object())), _raycastTarget(raycastTarget) {}

Graphic::~Graphic() {
  ++_freed;
}

// The walk goes on to the root and overwrites each find, so of nested canvases the outermost wins.
Canvas* Graphic::GetCanvas() const {
  Canvas* found = nullptr;
  for (const SceneObject* o = &Object(); o != nullptr; o = o->Parent()) {
    if (Canvas* c = o->GetComponent<Canvas>()) found = c;
  }
  return found;
}

bool Graphic::Raycast(Vector2 screen) const {
  return _rect->ContainsScreenPoint(screen);
}

bool Graphic::Place(Placement& out) const {
  const DrawRect r = _rect->Rect();
  const Vector3 scale = Object().LossyScale();
  const float sx = std::fabs(scale.x);
  const float sy = std::fabs(scale.y);
  const float w = r.width * sx;
  const float h = r.height * sy;
  if (!(w > 1e-4f && h > 1e-4f)) return false;  // also rejects NaN
  const Vector2 pivot = _rect->Pivot();
  // A negative scale mirrors the rect about its pivot.
  out.pivot = {scale.x < 0.0f ? 1.0f - pivot.x : pivot.x,
               scale.y < 0.0f ? 1.0f - pivot.y : pivot.y};
  const Vector3 p = Object().Position();
  // With p.x 200, w 100 and a pivot.x of 0.25 mirrored to 0.75, the left edge lands at 125.
  out.rect = {p.x - out.pivot.x * w, p.y - out.pivot.y * h, w, h};
  out.rotation = WorldRotationZ(Object());
  out.scale = {sx, sy};
  return true;
}

}  // namespace hs
