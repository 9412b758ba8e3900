/*
 * Picks one axis out of the stored width and height pairs, passing unset -1 values through
 * unchanged.
 */
#include "host/ui/layout_element.hpp"

namespace hs {

LayoutSizes LayoutElement::GetLayoutSizes(RectTransform::Axis axis, ITextMeasurer* /*text*/) const {
  const bool x = axis == RectTransform::Axis::Horizontal;
  return {.min = x ? _min.x : _min.y,
          .preferred = x ? _preferred.x : _preferred.y,
          .flexible = x ? _flexible.x : _flexible.y};
}

}  // namespace hs
