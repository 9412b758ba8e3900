#pragma once
// A sprite (or a solid rect) filling its UI rect.
//
//   Simple   the sprite stretched over the rect (PreserveAspect fits it inside, centred)
//   Sliced   nine-slice with the sprite's border; corners keep their size
//   Tiled    the sprite repeated at its natural size from the bottom-left corner
//   Filled   like Simple, showing only FillAmount of it, by FillMethod from FillOrigin
//
// Sprite pixels and canvas units: one sprite pixel covers 1 / PixelsPerUnitMultiplier canvas
// units in sliced corners and tiles (pixel-art sprites keep their crisp pixel size).
// With no sprite (kNoSprite) the rect is drawn solid in the colour.
//
// As a layout element: preferred size the sprite's (from SpriteLibrary::Shared()), in canvas
// units; nothing without a sprite.

#include "host/ui/graphic.hpp"
#include "host/ui/layout_element.hpp"
#include "host/services/sprite.hpp"

namespace hs {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Image() : Graphic(true) {}

  SpriteId Sprite() const { return _sprite; }
  void SetSprite(SpriteId sprite) { _sprite = sprite; }
  Type GetType() const { return _type; }
  void SetType(Type type) { _type = type; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  // Horizontal: Left/Right; Vertical: Bottom/Top; Radial360: the edge the sweep starts from.
  FillOrigin GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
  bool FillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);  // clamped to 0..1 (NaN counts as 0)
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }
  float PixelsPerUnitMultiplier() const { return _pixelsPerUnitMultiplier; }
  void SetPixelsPerUnitMultiplier(float multiplier);  // > 0

  void Emit(DrawList& list, float groupAlpha) const override;
  LayoutSizes GetLayoutSizes(RectTransform::Axis axis, ITextMeasurer* text) const override;

 private:
  SpriteId _sprite = kNoSprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  FillOrigin _fillOrigin = FillOrigin::Bottom;
  bool _fillClockwise = true;
  float _fillAmount = 1.0f;
  bool _preserveAspect = false;
  float _pixelsPerUnitMultiplier = 1.0f;
};

}  // namespace hs
