/*
 * Stores the scaling settings, has the canvas on the same object refresh after a setter runs or
 * the component is switched on or off, and computes the factor for a screen size.
 */
#include "host/ui/canvas_scaler.hpp"

#include <algorithm>
#include <cmath>

#include "host/ui/canvas.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

namespace {
constexpr float kMinFactor = 1e-4f;
}

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
  _uiScaleMode = mode;
  Apply();
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
  _referenceResolution = resolution;
  Apply();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  _matchWidthOrHeight = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f;
  Apply();
}

void CanvasScaler::SetScaleFactor(float factor) {
  _scaleFactor = factor;
  Apply();
}

float CanvasScaler::FactorFor(Vector2 screen) const {
  float factor = _scaleFactor;
  if (_uiScaleMode == ScaleMode::ScaleWithScreenSize) {
    // A zero or negative ratio has no finite logarithm.
    if (_referenceResolution.x <= 0.0f || _referenceResolution.y <= 0.0f || screen.x <= 0.0f ||
        screen.y <= 0.0f) {
      return 1.0f;
    }
    const float logW = std::log2(screen.x / _referenceResolution.x);
    const float logH = std::log2(screen.y / _referenceResolution.y);
    // Screen 1600x600 against 800x600 at match 0.5: the logs are 1 and 0, so the factor is 2^0.5,
    // about 1.41.
    factor = std::exp2(logW + (logH - logW) * _matchWidthOrHeight);
  }
  // NaN and infinity become 1; zero and negatives become kMinFactor.
  return std::isfinite(factor) ? std::max(factor, kMinFactor) : 1.0f;
}

void CanvasScaler::Apply() {
  if (Canvas* canvas = Object().GetComponent<Canvas>()) canvas->Refresh();
}

}  // namespace hs
