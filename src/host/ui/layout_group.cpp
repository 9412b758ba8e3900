/*
 * Measures and places the children of a row or column, one axis per call. Measuring sums the
 * children along the stacking axis and takes the largest across it; placing starts from the same
 * child sizes, so what a group asks for and what it hands out agree. Placement depends on the
 * group's own current size, so whatever sizes this rect has to run first. Children are written
 * through one helper that leaves unchanged values alone.
 */
#include "host/ui/layout_group.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/scene_object.hpp"
#include "host/ui/layout_utility.hpp"

namespace hs {

namespace {

// Calls `visit(rect)` for every child the layout places, in sibling order.
template <class F>
void ForEachLayoutChild(const SceneObject& object, F&& visit) {
  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = *object.GetChild(i);
    // Measuring and placing both walk the children through this filter; if they differed, the
    // totals would not match the cells handed out.
    if (!child.ActiveInHierarchy() || child.Rect() == nullptr) continue;
    if (LayoutUtility::IgnoresLayout(child)) continue;
    visit(*child.Rect());
  }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

// LayoutSystem compares this count with the one it saw last and rebuilds its pointer list when it
// has moved, so a freed controller is not visited.
LayoutController::~LayoutController() { ++_freed; }

HorizontalOrVerticalLayoutGroup::HorizontalOrVerticalLayoutGroup(bool vertical)
    : _rect(&RectTransform::Attach(Object())), _vertical(vertical) {}

float HorizontalOrVerticalLayoutGroup::PaddingAlong(Axis axis) const {
  return axis == Axis::Horizontal ? _padding.Horizontal() : _padding.Vertical();
}

float HorizontalOrVerticalLayoutGroup::Alignment(Axis axis) const {
  // Index 5, the right end of the middle row, gives 5 % 3 = 2, so 1.0 horizontally, and 5 / 3 = 1,
  // so 0.5 vertically.
  const auto a = static_cast<int>(_childAlignment);  // row-major, upper row first
  return axis == Axis::Horizontal ? static_cast<float>(a % 3) * 0.5f
                                  : static_cast<float>(a / 3) * 0.5f;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, Axis axis,
                                                        ITextMeasurer* text) const {
  const int i = Index(axis);
  LayoutSizes sizes;
  if (_childControl[i]) {
    sizes = LayoutUtility::SizesOf(child.Object(), axis, text);
  } else {
    // A child the group does not resize is rigid: its current size serves as both minimum and
    // preferred.
    const float own = i == 0 ? child.SizeDelta().x : child.SizeDelta().y;
    sizes = {.min = own, .preferred = own, .flexible = 0.0f};
  }
  // Raises a flexible size of 0 to 1 but leaves a larger one, such as 3, as it is.
  if (_childForceExpand[i]) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::GetLayoutSizes(Axis axis, ITextMeasurer* text) const {
  const float padding = PaddingAlong(axis);
  // True when the axis asked about is not the stacking one: the width of a column or the height of
  // a row.
  const bool across = _vertical == (axis == Axis::Horizontal);
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
  int count = 0;
  ForEachLayoutChild(Object(), [&](const RectTransform& child) {
    const LayoutSizes s = ChildSizes(child, axis, text);
    if (across) {
      totalMin = std::max(s.min + padding, totalMin);
      totalPreferred = std::max(s.preferred + padding, totalPreferred);
      totalFlexible = std::max(s.flexible, totalFlexible);
    } else {
      totalMin += s.min + _spacing;
      totalPreferred += s.preferred + _spacing;
      totalFlexible += s.flexible;
    }
    ++count;
  });
  // Each child added a spacing after itself, so the last one is taken back: three children of 20
  // with spacing 5 give 75 - 5 = 70 plus padding. An empty group has none to remove and asks for
  // its padding alone.
  if (!across && count > 0) {
    totalMin -= _spacing;
    totalPreferred -= _spacing;
  }
  return {.min = totalMin,
          .preferred = std::max(totalMin, totalPreferred),
          .flexible = totalFlexible};
}

float HorizontalOrVerticalLayoutGroup::StartOffset(Axis axis, float required) const {
  const Vector2 size = _rect->Size();
  const float available = axis == Axis::Horizontal ? size.x : size.y;
  // With a width of 200, padding of 10 on both sides and 100 required, the surplus is 80; centred
  // content then starts at 10 + 40 = 50. The surplus is negative when the content does not fit,
  // which moves centred or trailing content back past the padding.
  const float surplus = available - (required + PaddingAlong(axis));
  const float lead = axis == Axis::Horizontal ? _padding.left : _padding.top;
  return lead + surplus * Alignment(axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(Axis axis, ITextMeasurer* text) {
  const int i = Index(axis);
  const Vector2 ownSize = _rect->Size();
  const float size = i == 0 ? ownSize.x : ownSize.y;
  const bool control = _childControl[i];
  const float alignment = Alignment(axis);
  if (_vertical == (axis == Axis::Horizontal)) {  // across the stacking axis
    const float inner = size - PaddingAlong(axis);
    ForEachLayoutChild(Object(), [&](RectTransform& child) {
      const LayoutSizes s = ChildSizes(child, axis, text);
      // With size 200 and 20 of padding, inner is 180: a child with minimum 20 and preferred 80
      // gets 80 if rigid and 180 if flexible. A child whose minimum exceeds inner keeps that
      // minimum and overflows. std::clamp needs its bounds in order, which holds because
      // ChildSizes gives a preferred size no smaller than the minimum.
      const float required =
          std::clamp(inner, s.min, s.flexible > 0.0f ? std::max(s.min, size) : s.preferred);
      const float start = StartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        const float own = i == 0 ? child.SizeDelta().x : child.SizeDelta().y;
        SetChildAlongAxis(child, axis, start + (required - own) * alignment, -1.0f);
      }
    });
    return;
  }
  const LayoutSizes total = GetLayoutSizes(axis, text);
  float position = i == 0 ? _padding.left : _padding.top;
  float perFlexible = 0.0f;
  const float surplus = size - total.preferred;
  if (surplus > 0.0f) {
    // Nothing can grow, so the whole run of children shifts as one block. StartOffset adds the
    // padding itself, hence it is taken out of the total first.
    if (total.flexible == 0.0f) {
      position = StartOffset(axis, total.preferred - PaddingAlong(axis));
    } else {
      perFlexible = surplus / total.flexible;
    }
  }
  // Totals of 100 minimum and 200 preferred in a size of 150 give 0.5, so a child with 20 and 60
  // gets 40. Equal totals would divide by zero; 0 is right there because the two sizes of each
  // child then match.
  const float minToPreferred =
      total.min != total.preferred
          ? std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f)
          : 0.0f;
  ForEachLayoutChild(Object(), [&](RectTransform& child) {
    const LayoutSizes s = ChildSizes(child, axis, text);
    const float childSize = Lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
    if (control) {
      SetChildAlongAxis(child, axis, position, childSize);
    } else {
      const float own = i == 0 ? child.SizeDelta().x : child.SizeDelta().y;
      // The child keeps its size and is aligned inside its cell: a 30 long child in a cell of 50,
      // centred, moves in by 10.
      SetChildAlongAxis(child, axis, position + (childSize - own) * alignment, -1.0f);
    }
    // Advances by the cell, not by the child's own length, so children that keep their size still
    // line up with the measured total.
    position += childSize + _spacing;
  });
}

void HorizontalOrVerticalLayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis,
                                                        float inset, float size) {
  const bool x = axis == Axis::Horizontal;
  // Left edge for x, top edge for y.
  const float edge = x ? 0.0f : 1.0f;
  Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
  (x ? anchorMin.x : anchorMin.y) = edge;
  (x ? anchorMax.x : anchorMax.y) = edge;
  // Anchors are set before size and position, since both are read relative to them. The other axis
  // keeps its anchors.
  if (anchorMin != child.AnchorMin() || anchorMax != child.AnchorMax()) {
    child.SetAnchors(anchorMin, anchorMax);
  }
  Vector2 sizeDelta = child.SizeDelta();
  if (size >= 0.0f) {
    (x ? sizeDelta.x : sizeDelta.y) = size;
    if (sizeDelta != child.SizeDelta()) child.SetSizeDelta(sizeDelta);
  }
  const float length = x ? sizeDelta.x : sizeDelta.y;
  const Vector2 pivot = child.Pivot();
  // Converts the inset of an edge into the position of the pivot. Inset 10, length 40 and pivot
  // 0.5 give x = 30, or y = -30, because y runs upward from the top edge.
  Vector2 anchored = child.AnchoredPosition();
  (x ? anchored.x : anchored.y) =
      x ? inset + length * pivot.x : -inset - length * (1.0f - pivot.y);
  // The anchored position is derived from the local position, so it may come back off by a
  // rounding step; moving it for less would write it again every pass.
  const Vector2 now = child.AnchoredPosition();
  if (std::fabs(anchored.x - now.x) > 1e-4f || std::fabs(anchored.y - now.y) > 1e-4f) {
    child.SetAnchoredPosition(anchored);
  }
}

}  // namespace hs
