#pragma once
// What an element asks of a layout: its minimum, preferred and flexible size along each axis, in
// canvas units (the parent's units). Layout groups and content-size fitters read them through
// LayoutUtility, which combines every enabled ILayoutElement on an object:
//
//   Text               preferred width: the text on one line; preferred height: the lines the
//                      text wraps into at the rect's current width (min 0, no flexible)
//   Image              preferred: the sprite's size (sprite pixels / PixelsPerUnitMultiplier)
//   layout groups      what their children need, with padding and spacing
//   LayoutElement      explicit values set in code; each one left at -1 says nothing
//
// For each of the six values the element with the highest LayoutPriority that gives one (0 or
// more) decides; among equals the largest value wins. Nothing given: 0. The preferred size is
// never below the minimum.

#include "host/core/component.hpp"
#include "host/core/rect_transform.hpp"

namespace hs {

class ITextMeasurer;

// Sizes along one axis; -1 means "no opinion".
struct LayoutSizes {
  float min = -1.0f;
  float preferred = -1.0f;
  float flexible = -1.0f;
};

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // `text` measures labels; null when the layout has no measurer (labels then say nothing).
  virtual LayoutSizes GetLayoutSizes(RectTransform::Axis axis, ITextMeasurer* text) const = 0;
  virtual int LayoutPriority() const { return 0; }
};

// Explicit layout values for its object, and a way to take it out of its parent's layout.
class LayoutElement : public Component, public ILayoutElement {
 public:
  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
  float MinWidth() const { return _min.x; }
  void SetMinWidth(float width) { _min.x = width; }
  float MinHeight() const { return _min.y; }
  void SetMinHeight(float height) { _min.y = height; }
  float PreferredWidth() const { return _preferred.x; }
  void SetPreferredWidth(float width) { _preferred.x = width; }
  float PreferredHeight() const { return _preferred.y; }
  void SetPreferredHeight(float height) { _preferred.y = height; }
  float FlexibleWidth() const { return _flexible.x; }
  void SetFlexibleWidth(float width) { _flexible.x = width; }
  float FlexibleHeight() const { return _flexible.y; }
  void SetFlexibleHeight(float height) { _flexible.y = height; }
  void SetLayoutPriority(int priority) { _priority = priority; }

  LayoutSizes GetLayoutSizes(RectTransform::Axis axis, ITextMeasurer* text) const override;
  int LayoutPriority() const override { return _priority; }

 private:
  Vector2 _min{-1.0f, -1.0f};
  Vector2 _preferred{-1.0f, -1.0f};
  Vector2 _flexible{-1.0f, -1.0f};
  int _priority = 1;
  bool _ignoreLayout = false;
};

}  // namespace hs
