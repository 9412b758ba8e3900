#pragma once
// An orthographic camera looking along +z from its object's world position (so a shake of the
// object's position shakes the view). OrthographicSize is half the visible height in world
// units; the visible width follows the screen's aspect (Screen::Size).
//
// Viewport points run 0..1 from the bottom-left corner of the view; their z is the distance in
// front of the camera (world z - camera z). Screen points are pixels, origin bottom left.

#include "host/core/component.hpp"
#include "util/color.hpp"
#include "util/vector.hpp"

namespace hs {

class Camera : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  // The first active, enabled camera tagged kMainCameraTag, in hierarchy order; or null.
  static Camera* Main(Engine& engine);
  // The same in Engine::Current(); null without an engine.
  static Camera* Main();

  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float halfHeight);  // world units, > 0
  float NearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
  float FarClipPlane() const { return _farClipPlane; }
  void SetFarClipPlane(float distance) { _farClipPlane = distance; }
  Color BackgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color color) { _backgroundColor = color; }

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const;  // width / height of the screen
  // Half the visible width, world units.
  float HalfWidth() const { return _orthographicSize * Aspect(); }

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The world point of a viewport point at the near clipping plane.
  Vector3 ViewportToWorldPointAtNearPlane(Vector2 viewport) const {
    return ViewportToWorldPoint({viewport.x, viewport.y, _nearClipPlane});
  }

 private:
  float _orthographicSize = 5.0f;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000.0f;
  Color _backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
};

}  // namespace hs
