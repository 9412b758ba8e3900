/*
 * Works out where a UI rect lies from its parent's rect, its anchors, pivot and size delta, and
 * keeps the object's local position in step. A setter reads the old rect, changes its field,
 * invalidates the cached rects from here down, then passes the old and new rect to the children so
 * that they move with their anchors. Rects are derived again when next asked for, from the top
 * down. World corners are cached separately and serve the screen box; hit tests map the screen
 * point into local space instead.
 */
#include "host/core/rect_transform.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/core/rotate.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

// Tests x and y only, since the rect is flat; a scale this close to zero cannot be undone when a
// point is mapped back.
bool Collapsed(Vector3 scale) {
  return std::fabs(scale.x) < 1e-12f || std::fabs(scale.y) < 1e-12f;
}

}  // namespace

RectTransform& RectTransform::Attach(SceneObject& object) {
  // Attaching twice is harmless: the second call returns the existing rect with its layout
  // unchanged.
  if (RectTransform* existing = object.Rect()) return *existing;
  auto* rect = new RectTransform(object);
  object.AttachRect(rect, &RectTransform::Delete);
  return *rect;
}

RectTransform* RectTransform::Of(const SceneObject& object) {
  return object.Rect();
}

void RectTransform::Delete(RectTransform* rect) {
  delete rect;
}

RectTransform& RectTransform::Create(SceneObject& parent, std::string name,
                                     const RectLayout& layout) {
  RectTransform& rect = Attach(parent.CreateChild(std::move(name)));
  rect.Configure(layout);
  return rect;
}

void RectTransform::Configure(const RectLayout& layout) {
  SetAnchors(layout.anchorMin, layout.anchorMax);
  SetPivot(layout.pivot);
  SetSizeDelta(layout.sizeDelta);
  // The position goes last because it is measured from the anchor reference, which depends on the
  // anchors and pivot set above.
  SetAnchoredPosition(layout.anchoredPosition);
}

DrawRect RectTransform::ParentRect() const {
  const SceneObject* parent = _object->Parent();
  const RectTransform* rect = parent != nullptr ? parent->Rect() : nullptr;
  return rect != nullptr ? rect->Rect() : DrawRect{};
}

Vector2 RectTransform::SizeIn(const DrawRect& parent) const {
  // With a parent width of 800, anchors at 0.25 and 0.75 and a size delta of 20, the width is 400
  // + 20 = 420.
  return Mul({parent.width, parent.height}, _anchorMax - _anchorMin) + _sizeDelta;
}

DrawRect RectTransform::RectIn(const DrawRect& parent) const {
  const Vector2 size = SizeIn(parent);
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference(const DrawRect& parent) const {
  // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 give 0.5, so a
  // parent from x = -400 with width 800 has its reference at 0.
  const Vector2 anchor = _anchorMin + Mul(_anchorMax - _anchorMin, _pivot);
  return Vector2{parent.x, parent.y} + Mul({parent.width, parent.height}, anchor);
}

DrawRect RectTransform::DeriveRect() const {
  // ParentRect() makes the parent's rect valid first, which keeps the invariant.
  _rect = RectIn(ParentRect());
  _rectValid = true;
  return _rect;
}

void RectTransform::InvalidateRect() {
  // Stopping here is sound because no rect below an invalid one can be valid; it also saves
  // walking the same subtree for repeated changes.
  if (!_rectValid) return;
  _rectValid = false;
  _cornersValid = false;
  for (int i = 0; i < _object->ChildCount(); ++i) {
    if (RectTransform* child = _object->GetChild(i)->Rect()) child->InvalidateRect();
  }
}

DrawRect RectTransform::RectInParent() const {
  const DrawRect r = Rect();
  const Vector3 p = _object->LocalPosition();
  return {p.x + r.x, p.y + r.y, r.width, r.height};
}

void RectTransform::FollowOwnRect(const DrawRect& before, const DrawRect& after) {
  // Ends the recursion at rects whose own size did not change, such as children with coinciding
  // anchors, since nothing below them has to move.
  if (before == after) return;
  for (int i = 0; i < _object->ChildCount(); ++i) {
    if (RectTransform* child = _object->GetChild(i)->Rect()) child->FollowParentRect(before, after);
  }
}

void RectTransform::FollowParentRect(const DrawRect& before, const DrawRect& after) {
  // Both rects are computed from the arguments, because the cache of this child has already been
  // invalidated and could no longer give the old one.
  const DrawRect ownBefore = RectIn(before);
  const DrawRect ownAfter = RectIn(after);
  // Moving by the change in reference keeps the anchored position: if the reference goes from 0 to
  // 100, a child at 30 moves to 130 and is still 30 from its anchor.
  const Vector2 shift = AnchorReference(after) - AnchorReference(before);
  _object->SetLocalPosition(_object->LocalPosition() + Vector3(shift));
  FollowOwnRect(ownBefore, ownAfter);
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  SetAnchors(anchor, _anchorMax);
}
void RectTransform::SetAnchorMax(Vector2 anchor) {
  SetAnchors(_anchorMin, anchor);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  // The anchored position and the rect must both be read before the anchors change, as both are
  // derived from them.
  const Vector3 anchored = AnchoredPosition3D();
  const DrawRect before = Rect();
  _anchorMin = min;
  _anchorMax = max;
  InvalidateRect();
  // Writes the same anchored position against the new reference, which moves the object's local
  // position.
  SetAnchoredPosition3D(anchored);
  FollowOwnRect(before, Rect());
}

void RectTransform::SetPivot(Vector2 pivot) {
  // The pivot shifts the anchor reference when the anchors are apart, so the anchored position is
  // saved here and written back after the change.
  const Vector3 anchored = AnchoredPosition3D();
  const DrawRect before = Rect();
  _pivot = pivot;
  InvalidateRect();
  SetAnchoredPosition3D(anchored);
  FollowOwnRect(before, Rect());
}

// Needs no position update of its own: the anchor reference does not depend on the size delta, so
// the anchored position stays as it was.
void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
  const DrawRect before = Rect();
  _sizeDelta = sizeDelta;
  InvalidateRect();
  FollowOwnRect(before, Rect());
}

Vector2 RectTransform::AnchoredPosition() const {
  return _object->LocalPosition().XY() - AnchorReference(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  SetAnchoredPosition3D({position.x, position.y, _object->LocalPosition().z});
}

Vector3 RectTransform::AnchoredPosition3D() const {
  const Vector2 xy = AnchoredPosition();
  return {xy.x, xy.y, _object->LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  const Vector2 reference = AnchorReference(ParentRect());
  _object->SetLocalPosition({position.x + reference.x, position.y + reference.y, position.z});
}

Vector2 RectTransform::OffsetMin() const {
  return AnchoredPosition() - Mul(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + Mul(_sizeDelta, Vector2::One() - _pivot);
}

// Moves the lower-left corner and leaves the upper-right one in place. With size delta 100, pivot
// 0.5 and anchored position 0 the offset is -50; setting -70 gives a change of -20, size delta 120
// and position -10, and the other offset is still -10 + 60 = 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 change = offset - OffsetMin();
  const Vector2 anchored = AnchoredPosition();
  SetSizeDelta(_sizeDelta - change);
  SetAnchoredPosition(anchored + Mul(change, Vector2::One() - _pivot));
}

// The mirror case, holding the lower-left corner: from offset 50 to 80 the change is 30, so a size
// delta of 100 becomes 130 and position 0 becomes 15 at pivot 0.5, and 15 - 65 is still -50.
void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - OffsetMax();
  const Vector2 anchored = AnchoredPosition();
  SetSizeDelta(_sizeDelta + change);
  SetAnchoredPosition(anchored + Mul(change, _pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const DrawRect parent = ParentRect();
  Vector2 delta = _sizeDelta;
  if (axis == Axis::Horizontal) {
    // The anchors already supply part of the size: for 300 in a parent of 800 with anchors 0 and
    // 0.5, the delta is 300 - 400 = -100.
    delta.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
  } else {
    delta.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
  }
  SetSizeDelta(delta);
}

Vector3 RectTransform::LocalScale() const {
  return _object->LocalScale();
}
void RectTransform::SetLocalScale(Vector3 scale) {
  _object->SetLocalScale(scale);
}
float RectTransform::LocalRotationZ() const {
  return _object->LocalEulerAngles().z;
}

void RectTransform::SetLocalRotationZ(float degrees) {
  // Reads all three angles first so that x and y are written back along with the new z.
  Vector3 euler = _object->LocalEulerAngles();
  euler.z = degrees;
  _object->SetLocalEulerAngles(euler);
}

Vector3 RectTransform::Position() const {
  return _object->Position();
}
void RectTransform::SetPosition(Vector3 position) {
  _object->SetPosition(position);
}
Vector3 RectTransform::LocalPosition() const {
  return _object->LocalPosition();
}
void RectTransform::SetLocalPosition(Vector3 position) {
  _object->SetLocalPosition(position);
}
float RectTransform::WorldRotationZ() const {
  return _object->EulerAngles().z;
}

const RectTransform::WorldCorners& RectTransform::Corners() const {
  const std::uint64_t stamp = _object->WorldStamp();
  // Deriving the rect before the corners are marked valid matters: InvalidateRect returns early on
  // an invalid rect and would then leave stale corners in use.
  const DrawRect r = Rect();
  if (_cornersValid && stamp == _cornersStamp) return _corners;
  std::array<Vector3, 4>& corners = _corners.corners;
  corners[0] = {r.x, r.y, 0.0f};
  corners[1] = {r.x, r.YMax(), 0.0f};
  corners[2] = {r.XMax(), r.YMax(), 0.0f};
  corners[3] = {r.XMax(), r.y, 0.0f};
  // SceneObject::TransformPoint for the four corners in one walk up the parents: the same steps
  // in the same order, so the same results.
  for (const SceneObject* o = _object; o != nullptr; o = o->Parent()) {
    const Vector3 position = o->LocalPosition();
    const Quaternion rotation = o->LocalRotation();
    const Vector3 scale = o->LocalScale();
    for (Vector3& corner : corners) {
      corner = position + Rotate(rotation, Vector3::Scale(scale, corner));
    }
  }
  const std::array<Vector3, 4>& c = corners;
  // Starting from a real corner rather than zero keeps the origin out of the box when the rect
  // lies away from it.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  _corners.box = {x0, y0, x1 - x0, y1 - y0};
  _cornersStamp = stamp;
  _cornersValid = true;
  return _corners;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const {
  if (Collapsed(_object->LossyScale())) return false;
  // The point is given the object's own world z, so for an unrotated rect it lies in the rect's
  // plane.
  const Vector3 world{screen.x, screen.y, _object->Position().z};
  local = _object->InverseTransformPoint(world).XY();
  return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 local;
  if (!ScreenPointToLocalPoint(screen, local)) return false;
  const DrawRect r = Rect();
  // An empty rect must be refused here, as a test that includes the edges could still accept a
  // point on it.
  if (r.width <= 0.0f || r.height <= 0.0f) return false;
  return r.Contains(local);
}

}  // namespace hs
