/*
 * Finds the main camera by walking the scene hierarchy and converts points between world, viewport
 * and screen space. Screen conversions go through viewport space, and each pair of conversions is
 * an inverse. Position, size and screen aspect are read at each call, so nothing needs refreshing
 * after a move or resize.
 */
#include "host/render/camera.hpp"

#include <cmath>

#include "host/core/engine.hpp"
#include "host/core/screen.hpp"

namespace hs {

namespace {

// Depth first, parent before children. An inactive object rules out its whole subtree; a tagged
// one without a usable camera does not.
Camera* FindMain(const SceneObject& object) {
  if (object.IsDestroyed() || !object.ActiveInHierarchy()) return nullptr;
  if (object.CompareTag(Camera::kMainCameraTag)) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
      auto* camera = dynamic_cast<Camera*>(object.GetComponentAt(i));
      if (camera != nullptr && camera->IsActiveAndEnabled()) return camera;
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (Camera* camera = FindMain(*object.GetChild(i))) return camera;
  }
  return nullptr;
}

}  // namespace

Camera* Camera::Main(Engine& engine) {
  for (int i = 0; i < engine.RootCount(); ++i) {
    if (Camera* camera = FindMain(*engine.GetRoot(i))) return camera;
  }
  return nullptr;
}

Camera* Camera::Main() {
  Engine* engine = Engine::Current();
  return engine != nullptr ? Main(*engine) : nullptr;
}

void Camera::SetOrthographicSize(float halfHeight) {
  // Other values leave the old size in place, as the conversions divide by it.
  if (std::isfinite(halfHeight) && halfHeight > 0.0f) _orthographicSize = halfHeight;
}

int Camera::PixelWidth() const {
  return Screen::Width(GetEngine());
}
int Camera::PixelHeight() const {
  return Screen::Height(GetEngine());
}

float Camera::Aspect() const {
  // Cast before dividing: 1920 / 1080 in integers would give 1.
  return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 eye = Object().Position();
  const float halfWidth = HalfWidth();
  // With half width 10, a point 5 right of the eye gives 5 / 20 + 0.5 = 0.75.
  return {(world.x - eye.x) / (2.0f * halfWidth) + 0.5f,
          (world.y - eye.y) / (2.0f * _orthographicSize) + 0.5f, world.z - eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  const Vector3 eye = Object().Position();
  const float halfWidth = HalfWidth();
  return {eye.x + (viewport.x - 0.5f) * 2.0f * halfWidth,
          eye.y + (viewport.y - 0.5f) * 2.0f * _orthographicSize, eye.z + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 v = WorldToViewportPoint(world);
  // Depth stays in world units, unscaled.
  return {v.x * static_cast<float>(PixelWidth()), v.y * static_cast<float>(PixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint({screen.x / static_cast<float>(PixelWidth()),
                               screen.y / static_cast<float>(PixelHeight()), screen.z});
}

}  // namespace hs
