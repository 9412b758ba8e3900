/*
 * Sizes the orthographic camera on its own object by aspect: at 1.5, 8.3 / 1.5 = 5.53 exceeds the
 * minimum 5.0.
 */
#include "scenes/harbour_camera_fit.hpp"

#include <algorithm>

#include "host/render/camera.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

float HarbourCameraFit::HalfHeightFor(float aspect) const {
  // Written negated so that NaN also takes this fallback.
  if (!(aspect > 0.0f)) return _settings.halfHeight;
  return std::max(_settings.halfHeight, _settings.minHalfWidth / aspect);
}

void HarbourCameraFit::Fit() {
  if (Camera* camera = Object().GetComponent<Camera>()) {
    camera->SetOrthographicSize(HalfHeightFor(camera->Aspect()));
  }
}

}  // namespace hs
