#pragma once
// The UI rect of a scene object: anchors, pivot and size delta laid over the object's own
// transform. Attach one with RectTransform::Attach(object); the object owns it.
//
// Units are the parent's units (canvas units under a canvas; the root canvas's own rect is in
// canvas units and its transform scales them to screen pixels). Conventions, per axis:
//   parent rect P     the parent's Rect(), or an empty rect at the origin when the parent has
//                     no UI rect (or there is no parent)
//   size              P.size * (anchorMax - anchorMin) + sizeDelta
//   Rect()            (-pivot * size, size): the own rect relative to the pivot, in own units
//   anchor reference  P.min + P.size * lerp(anchorMin, anchorMax, pivot)
//   anchoredPosition  localPosition.xy - anchor reference   (z: localPosition.z)
//
// Invariant: the object's local position is the one stored truth of where the rect is, so
// tweens and code that move the transform (SetPosition, SetParent keeping the world position)
// and code that sets anchored positions always agree. When a rect's own Rect() changes (size
// delta, anchors, pivot, or the canvas following the screen), every descendant rect keeps its
// anchored position and size delta: children follow their anchors, as layouts expect.
//
// Screen space: under a screen-space overlay canvas an element's world position is in screen
// pixels (origin bottom left), so world corners are screen points.
//
// Caches: Rect() is kept until the anchors, pivot or size delta of this rect or of a rect above
// it change, or the object gets a new parent (invariant: a valid rect's parent rect is valid,
// so invalidation stops at the first invalid one). The world corners and ScreenRect are kept
// with the Rect() and the object's WorldStamp they were made from. Both are worked out by the
// same operations as before caching, so they are bit for bit what a fresh derivation gives.

#include <array>
#include <cstdint>
#include <string>

#include "host/services/draw_list.hpp"
#include "util/vector.hpp"

namespace hs {

class SceneObject;

// Everything that places a rect, for setting it up in one go:
//   RectTransform::Create(canvas, "Fire", {.anchorMin = {1, 0}, .anchorMax = {1, 0},
//                                          .anchoredPosition = {-50, 50}, .sizeDelta = {56, 56}});
struct RectLayout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100.0f, 100.0f};
};

class RectTransform {
 public:
  enum class Axis { Horizontal, Vertical };

  // The object's rect; one with the defaults below is created if it has none. The object's
  // local position is kept, so the anchored position follows from it.
  static RectTransform& Attach(SceneObject& object);
  // Null for objects without a UI rect.
  static RectTransform* Of(const SceneObject& object);
  // A new child of `parent` with a rect laid out as given.
  static RectTransform& Create(SceneObject& parent, std::string name, const RectLayout& layout);

  // Applies anchors, pivot and size delta, then the anchored position.
  void Configure(const RectLayout& layout);

  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  SceneObject& Object() const { return *_object; }

  Vector2 AnchorMin() const { return _anchorMin; }  // fractions of the parent rect, 0..1
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return _pivot; }  // fraction of the own size, 0..1
  // Keeps the anchored position (so the rect moves around its new pivot), as layouts expect.
  void SetPivot(Vector2 pivot);
  Vector2 SizeDelta() const { return _sizeDelta; }  // the size when both anchors coincide
  void SetSizeDelta(Vector2 sizeDelta);

  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(Vector2 position);  // keeps the local z
  Vector3 AnchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 position);
  // The lower-left and upper-right corners relative to their anchors.
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 offset);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 offset);
  // Sets the size along one axis without touching the anchors (adjusts the size delta).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Transform pass-throughs, so UI code reads like the rest of the UI API.
  Vector3 LocalScale() const;
  void SetLocalScale(Vector3 scale);
  float LocalRotationZ() const;  // degrees, counter-clockwise
  void SetLocalRotationZ(float degrees);
  Vector3 Position() const;  // world; screen pixels under an overlay canvas
  void SetPosition(Vector3 position);
  Vector3 LocalPosition() const;
  void SetLocalPosition(Vector3 position);
  float WorldRotationZ() const;  // degrees, counter-clockwise, in [0, 360)

  // The own rect relative to the pivot, in own (unscaled) units.
  DrawRect Rect() const { return _rectValid ? _rect : DeriveRect(); }
  Vector2 Size() const {
    const DrawRect r = Rect();
    return {r.width, r.height};
  }
  // The own rect in the parent's space: local position + Rect() (ignores own rotation/scale).
  DrawRect RectInParent() const;
  // World corners, in the order bottom left, top left, top right, bottom right.
  void GetWorldCorners(std::array<Vector3, 4>& corners) const { corners = Corners().corners; }
  // The axis-aligned box around the world corners (screen pixels under an overlay canvas).
  DrawRect ScreenRect() const { return Corners().box; }
  // A screen point as a point in the own rect's space (relative to the pivot). False when the
  // rect is collapsed (zero scale), which leaves `local` untouched.
  bool ScreenPointToLocalPoint(Vector2 screen, Vector2& local) const;
  // Inside Rect() (edges included); false for a collapsed rect.
  bool ContainsScreenPoint(Vector2 screen) const;

 private:
  friend class SceneObject;

  struct WorldCorners {
    std::array<Vector3, 4> corners{};
    DrawRect box{};  // around `corners`
  };

  explicit RectTransform(SceneObject& object) : _object(&object) {}
  static void Delete(RectTransform* rect);
  // The object got a new parent, or its parent got a rect.
  static void ParentChanged(RectTransform& rect) { rect.InvalidateRect(); }

  DrawRect DeriveRect() const;
  // Drops the cached rect (and corners) of this rect and of the rects below it.
  void InvalidateRect();
  const WorldCorners& Corners() const;
  DrawRect ParentRect() const;
  Vector2 SizeIn(const DrawRect& parent) const;
  DrawRect RectIn(const DrawRect& parent) const;
  Vector2 AnchorReference(const DrawRect& parent) const;
  // Re-anchors the children after this rect changed from `before` to `after`.
  void FollowOwnRect(const DrawRect& before, const DrawRect& after);
  void FollowParentRect(const DrawRect& before, const DrawRect& after);

  SceneObject* _object;
  Vector2 _anchorMin{0.5f, 0.5f};
  Vector2 _anchorMax{0.5f, 0.5f};
  Vector2 _pivot{0.5f, 0.5f};
  Vector2 _sizeDelta{100.0f, 100.0f};
  mutable bool _rectValid = false;
  mutable bool _cornersValid = false;  // only while _rectValid
  mutable DrawRect _rect{};
  mutable std::uint64_t _cornersStamp = 0;  // the object's WorldStamp for _corners
  mutable WorldCorners _corners{};
};

}  // namespace hs
