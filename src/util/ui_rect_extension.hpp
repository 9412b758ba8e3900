#pragma once
// The sixteen anchor presets of a UI rectangle, and moving its pivot without moving it. Any rect
// type serves that offers SetAnchors(min, max), Pivot(), SetPivot(p), SizeDelta(), LocalScale(),
// LocalPosition(), SetLocalPosition(p) and WorldRotationZ() (degrees) - the engine's
// RectTransform does. The presets set only the two anchors; pivot, position and size offset are
// left alone.

#include <cmath>

#include "util/vector.hpp"

namespace hs {

class UIRectExtension {
 public:
  UIRectExtension() = delete;

  template <class R> static void SetTopLeftAnchor(R& r) { r.SetAnchors({0, 1}, {0, 1}); }
  template <class R> static void SetTopCenterAnchor(R& r) { r.SetAnchors({0.5f, 1}, {0.5f, 1}); }
  template <class R> static void SetTopRightAnchor(R& r) { r.SetAnchors({1, 1}, {1, 1}); }
  template <class R> static void SetTopStretchAnchor(R& r) { r.SetAnchors({0, 1}, {1, 1}); }
  template <class R> static void SetMiddleLeftAnchor(R& r) { r.SetAnchors({0, 0.5f}, {0, 0.5f}); }
  template <class R> static void SetMiddleCenterAnchor(R& r) { r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f}); }
  template <class R> static void SetMiddleRightAnchor(R& r) { r.SetAnchors({1, 0.5f}, {1, 0.5f}); }
  template <class R> static void SetMiddleStretchAnchor(R& r) { r.SetAnchors({0, 0.5f}, {1, 0.5f}); }
  template <class R> static void SetBottomLeftAnchor(R& r) { r.SetAnchors({0, 0}, {0, 0}); }
  template <class R> static void SetBottomCenterAnchor(R& r) { r.SetAnchors({0.5f, 0}, {0.5f, 0}); }
  template <class R> static void SetBottomRightAnchor(R& r) { r.SetAnchors({1, 0}, {1, 0}); }
  template <class R> static void SetBottomStretchAnchor(R& r) { r.SetAnchors({0, 0}, {1, 0}); }
  template <class R> static void SetStretchLeftAnchor(R& r) { r.SetAnchors({0, 0}, {0, 1}); }
  template <class R> static void SetStretchCenterAnchor(R& r) { r.SetAnchors({0.5f, 0}, {0.5f, 1}); }
  template <class R> static void SetStretchRightAnchor(R& r) { r.SetAnchors({1, 0}, {1, 1}); }
  template <class R> static void SetStretchStretchAnchor(R& r) { r.SetAnchors({0, 0}, {1, 1}); }

  // Gives the rect `pivot` while it stays in place on screen: the local position moves by the
  // pivot change times the size offset and local scale, turned by the world rotation about z.
  template <class R>
  static void SetPivot(R& rect, Vector2 pivot) {
    const Vector2 d = rect.Pivot() - pivot;
    const Vector2 size = rect.SizeDelta();
    const Vector3 scale = rect.LocalScale();
    const float x = d.x * size.x * scale.x;
    const float y = d.y * size.y * scale.y;
    const float angle = rect.WorldRotationZ() * 3.1415927f / 180.0f;
    const Vector3 offset{x * std::cos(angle) - y * std::sin(angle),
                         x * std::sin(angle) + y * std::cos(angle), 0.0f};
    rect.SetPivot(pivot);
    rect.SetLocalPosition(rect.LocalPosition() - offset);
  }
};

}  // namespace hs
