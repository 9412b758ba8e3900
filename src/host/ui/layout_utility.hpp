#pragma once
// Reads the combined layout sizes of an object (see layout_element.hpp for the rules).

#include "host/core/rect_transform.hpp"
#include "host/ui/layout_element.hpp"

namespace hs {

class ITextMeasurer;
class SceneObject;

class LayoutUtility {
 public:
  LayoutUtility() = delete;

  // min >= 0, preferred >= min, flexible >= 0, all canvas units.
  static LayoutSizes SizesOf(const SceneObject& object, RectTransform::Axis axis,
                             ITextMeasurer* text);
  // True when a LayoutElement on the object takes it out of its parent's layout.
  static bool IgnoresLayout(const SceneObject& object);
};

}  // namespace hs
