#pragma once
// Decides the scale factor of the canvas on the same object: how many screen pixels one canvas
// unit covers.
//
//   ConstantPixelSize    the factor is ScaleFactor() (1 by default; e.g. screen dpi / 160)
//   ScaleWithScreenSize  2 ^ lerp(log2(W / refW), log2(H / refH), match): match 0 follows the
//                        width, 1 the height, 0.5 the geometric mean of the two ratios
//
// Changing a setting takes effect on the canvas at once.

#include "host/core/component.hpp"
#include "util/vector.hpp"

namespace hs {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode UiScaleMode() const { return _uiScaleMode; }
  void SetUiScaleMode(ScaleMode mode);
  Vector2 ReferenceResolution() const { return _referenceResolution; }  // canvas units
  void SetReferenceResolution(Vector2 resolution);
  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }  // 0..1
  void SetMatchWidthOrHeight(float match);
  float ScaleFactor() const { return _scaleFactor; }  // ConstantPixelSize only
  void SetScaleFactor(float factor);

  // The factor for a screen of `screen` pixels; never below a tiny positive value, so a
  // degenerate setting cannot collapse the canvas.
  float FactorFor(Vector2 screen) const;

  void OnEnable() override { Apply(); }
  void OnDisable() override { Apply(); }

 private:
  void Apply();

  ScaleMode _uiScaleMode = ScaleMode::ConstantPixelSize;
  Vector2 _referenceResolution{800.0f, 600.0f};
  float _matchWidthOrHeight = 0.0f;
  float _scaleFactor = 1.0f;
};

}  // namespace hs
