#pragma once
// Keeps the whole quay in view: the main camera shows at least `halfHeight` world units above
// and below its centre, and widens (a larger half-height) on screens too narrow to show
// `minHalfWidth` units either side. Checked every frame, so a resized window follows.

#include "host/core/component.hpp"

namespace hs {

class HarbourCameraFit : public Component {
 public:
  struct Settings {
    float halfHeight = 5.0f;    // world units
    float minHalfWidth = 8.3f;  // world units; the quay reaches +-7.7
  };

  HarbourCameraFit() = default;
  explicit HarbourCameraFit(Settings settings) : _settings(settings) {}

  void Awake() override { Fit(); }
  void Update() override { Fit(); }

  // The half-height for a screen of this aspect (width / height).
  float HalfHeightFor(float aspect) const;

 private:
  void Fit();

  Settings _settings;
};

}  // namespace hs
