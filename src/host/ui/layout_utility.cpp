/*
 * Combines the layout sizes given by an object's enabled components into one set of numbers.
 * Minimum, preferred and flexible are decided separately, so they can come from different
 * components. Missing values become 0 at the end, which lets callers do arithmetic without
 * checking for -1.
 */
#include "host/ui/layout_utility.hpp"

#include <algorithm>

#include "host/core/scene_object.hpp"

namespace hs {

namespace {

// One of the three values: the highest priority that gives one decides, the largest among equals.
struct Pick {
  float value = -1.0f;
  int priority = 0;
  bool given = false;

  void Offer(float v, int p) {
    if (!(v >= 0.0f)) return;  // -1 (and NaN) says nothing
    // If priority 0 offers 80 and priority 1 offers 50, the result is 50; a second offer of 60 at
    // priority 1 raises it to 60. A lower priority arriving later matches neither branch and is
    // dropped.
    if (!given || p > priority) {
      value = v;
      priority = p;
      given = true;
    } else if (p == priority) {
      value = std::max(value, v);
    }
  }
  float Or(float fallback) const { return given ? value : fallback; }
};

}  // namespace

LayoutSizes LayoutUtility::SizesOf(const SceneObject& object, RectTransform::Axis axis,
                                   ITextMeasurer* text) {
  Pick min, preferred, flexible;
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (!c->Enabled() || c->IsDestroyed()) continue;
    const auto* element = dynamic_cast<const ILayoutElement*>(c);
    if (element == nullptr) continue;
    const LayoutSizes sizes = element->GetLayoutSizes(axis, text);
    const int priority = element->LayoutPriority();
    min.Offer(sizes.min, priority);
    preferred.Offer(sizes.preferred, priority);
    flexible.Offer(sizes.flexible, priority);
  }
  // The minimum is settled first because it is the floor for preferred: minimum 100 with preferred
  // 60 gives 100 for both.
  const float m = min.Or(0.0f);
  return {.min = m, .preferred = std::max(m, preferred.Or(0.0f)), .flexible = flexible.Or(0.0f)};
}

bool LayoutUtility::IgnoresLayout(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    const auto* element = dynamic_cast<const LayoutElement*>(object.GetComponentAt(i));
    if (element != nullptr && element->Enabled() && !element->IsDestroyed() &&
        element->IgnoreLayout()) {
      return true;
    }
  }
  return false;
}

}  // namespace hs
