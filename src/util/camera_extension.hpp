#pragma once
// The corners and edge midpoints of a camera's view as world points, at the distance of its
// near clipping plane. Any camera type serves that offers
//   Vector3 ViewportToWorldPoint(Vector3 viewport)  (viewport 0..1 from the bottom left, z the
//                                                   distance from the camera)
//   float NearClipPlane()
// (the engine's Camera does). The scene's main camera is the caller's to pass.

#include "util/vector.hpp"

namespace hs {

class CameraExtension {
 public:
  CameraExtension() = delete;

  template <class Camera>
  static Vector3 ViewportTopLeftToWorldPoint(const Camera& c) { return At(c, 0.0f, 1.0f); }
  template <class Camera>
  static Vector3 ViewportTopRightToWorldPoint(const Camera& c) { return At(c, 1.0f, 1.0f); }
  template <class Camera>
  static Vector3 ViewportBottomRightToWorldPoint(const Camera& c) { return At(c, 1.0f, 0.0f); }
  template <class Camera>
  static Vector3 ViewportBottomLeftToWorldPoint(const Camera& c) { return At(c, 0.0f, 0.0f); }
  template <class Camera>
  static Vector3 ViewportMiddleTopToWorldPoint(const Camera& c) { return At(c, 0.5f, 1.0f); }
  template <class Camera>
  static Vector3 ViewportMiddleRightToWorldPoint(const Camera& c) { return At(c, 1.0f, 0.5f); }
  template <class Camera>
  static Vector3 ViewportMiddleBottomToWorldPoint(const Camera& c) { return At(c, 0.5f, 0.0f); }
  template <class Camera>
  static Vector3 ViewportMiddleLeftToWorldPoint(const Camera& c) { return At(c, 0.0f, 0.5f); }

 private:
  template <class Camera>
  static Vector3 At(const Camera& camera, float x, float y) {
    return camera.ViewportToWorldPoint({x, y, camera.NearClipPlane()});
  }
};

}  // namespace hs
