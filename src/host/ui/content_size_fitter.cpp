/*
 * Reads the minimum or preferred size of its object along one axis and resizes the rect to it.
 */
#include "host/ui/content_size_fitter.hpp"

#include <cmath>

#include "host/core/rect_transform.hpp"
#include "host/ui/layout_utility.hpp"

namespace hs {

ContentSizeFitter::ContentSizeFitter() : _rect(&RectTransform::Attach(Object())) {}

void ContentSizeFitter::Fit(int axis, ITextMeasurer* text) {
  const FitMode fit = _fit[axis];
  if (fit == FitMode::Unconstrained) return;
  const auto a = axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical;
  const LayoutSizes sizes = LayoutUtility::SizesOf(Object(), a, text);
  const float size = fit == FitMode::MinSize ? sizes.min : sizes.preferred;
  const Vector2 now = _rect->Size();
  // Compares along the fitted axis and leaves the rect alone when the difference is negligible, so
  // a settled layout is not set again.
  if (std::fabs((axis == 0 ? now.x : now.y) - size) > 1e-4f) _rect->SetSizeWithCurrentAnchors(a, size);
}

}  // namespace hs
