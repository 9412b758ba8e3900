/*
 * Fills in one draw-list item per visible image and reports the sprite's preferred size to layout.
 * Emit returns before making an item when the rect is collapsed, the colour is transparent or a
 * filled image has nothing to show. The setters keep the fill amount and the pixel multiplier in
 * range, which lets Emit and GetLayoutSizes divide by the multiplier unchecked.
 */
#include "host/ui/image.hpp"

#include <algorithm>
#include <cmath>

#include "host/services/draw_list.hpp"

namespace hs {

void Image::SetFillAmount(float amount) {
  // Infinity counts as 0 too; the test comes first because clamp would pass NaN through.
  _fillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

void Image::SetPixelsPerUnitMultiplier(float multiplier) {
  if (std::isfinite(multiplier) && multiplier > 0.0f) _pixelsPerUnitMultiplier = multiplier;
}

void Image::Emit(DrawList& list, float groupAlpha) const {
  Placement place;
  if (!Place(place)) return;
  const Color color = DrawColor(groupAlpha);
  if (color.a <= 0.0f) return;
  if (_type == Type::Filled && _fillAmount <= 0.0f) return;
  // Filled in place: an image built aside and copied costs more than the rest of this call.
  CanvasImage& item = list.NewImage();
  item.sprite = _sprite;
  item.rect = place.rect;
  item.color = color;
  // A vertical scale of 3 with a multiplier of 2 gives 1.5 screen pixels per sprite pixel.
  item.pixelScale = place.scale.y / _pixelsPerUnitMultiplier;
  item.rotation = place.rotation;
  item.pivot = place.pivot;
  item.preserveAspect = _preserveAspect;
  switch (_type) {
    case Type::Simple:
      item.mode = ImageMode::Simple;
      break;
    case Type::Sliced:
      item.mode = ImageMode::Sliced;
      break;
    case Type::Tiled:
      item.mode = ImageMode::Tiled;
      break;
    case Type::Filled:
      // Filled goes out as Simple plus a fill; the other types leave item.fill untouched.
      item.mode = ImageMode::Simple;
      item.fill.amount = _fillAmount;
      item.fill.origin = _fillOrigin;
      item.fill.clockwise = _fillClockwise;
      item.fill.method = _fillMethod == FillMethod::Horizontal ? hs::FillMethod::Horizontal
                         : _fillMethod == FillMethod::Vertical ? hs::FillMethod::Vertical
                                                               : hs::FillMethod::Radial360;
      break;
  }
}

LayoutSizes Image::GetLayoutSizes(RectTransform::Axis axis, ITextMeasurer* /*text*/) const {
  const SpriteImage* image = SpriteLibrary::Shared().Get(_sprite);
  if (image == nullptr) return {};
  const int pixels = axis == RectTransform::Axis::Horizontal ? image->width : image->height;
  return {.min = 0.0f, .preferred = static_cast<float>(pixels) / _pixelsPerUnitMultiplier};
}

}  // namespace hs
