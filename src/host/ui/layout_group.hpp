#pragma once
// Lays the children of its object out in a column (vertical) or a row (horizontal), the way a
// menu list or a debug panel stacks its lines. Children are the active ones with a rect that no
// LayoutElement takes out of the layout, in sibling order.
//
// Along the stacking axis each child gets its size lerped from its minimum to its preferred
// size by how much room there is, plus its share of any room left by flexible sizes; across it
// the child fills the inner width (height) when it may grow, else its preferred size.
//   padding          canvas units kept free inside each edge
//   spacing          canvas units between neighbours
//   childAlignment   where the children sit when they need less room than there is
//   childControlSize the group sets the children's sizes (else each keeps its own and is only
//                    placed, aligned within the cell it would have had)
//   childForceExpand every child counts as flexible (at least 1), sharing the spare room
// Children are anchored at the top (vertical axis) and the left (horizontal axis) edge.
//
// As a layout element the group asks for the padding plus its children's needs: their sum plus
// the spacing along the stacking axis, the largest across it.

#include "host/ui/layout_controller.hpp"
#include "host/ui/layout_element.hpp"
#include "host/services/draw_list.hpp"

namespace hs {

// Where a layout group puts its children inside its rect.
using TextAnchor = TextAlignment;

struct RectOffset {
  float left = 0.0f;  // canvas units
  float right = 0.0f;
  float top = 0.0f;
  float bottom = 0.0f;

  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
};

class HorizontalOrVerticalLayoutGroup : public LayoutController, public ILayoutElement {
 public:
  using Axis = RectTransform::Axis;

  const RectOffset& Padding() const { return _padding; }
  void SetPadding(const RectOffset& padding) { _padding = padding; }
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing; }
  TextAnchor ChildAlignment() const { return _childAlignment; }
  void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }
  bool ChildControlWidth() const { return _childControl[0]; }
  void SetChildControlWidth(bool control) { _childControl[0] = control; }
  bool ChildControlHeight() const { return _childControl[1]; }
  void SetChildControlHeight(bool control) { _childControl[1] = control; }
  bool ChildForceExpandWidth() const { return _childForceExpand[0]; }
  void SetChildForceExpandWidth(bool expand) { _childForceExpand[0] = expand; }
  bool ChildForceExpandHeight() const { return _childForceExpand[1]; }
  void SetChildForceExpandHeight(bool expand) { _childForceExpand[1] = expand; }

  void SetLayoutHorizontal(ITextMeasurer* text) override { SetChildrenAlongAxis(Axis::Horizontal, text); }
  void SetLayoutVertical(ITextMeasurer* text) override { SetChildrenAlongAxis(Axis::Vertical, text); }
  LayoutSizes GetLayoutSizes(Axis axis, ITextMeasurer* text) const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical);

 private:
  static int Index(Axis axis) { return axis == Axis::Horizontal ? 0 : 1; }
  // The child's sizes along `axis` as this group uses them.
  LayoutSizes ChildSizes(const RectTransform& child, Axis axis, ITextMeasurer* text) const;
  float PaddingAlong(Axis axis) const;
  float Alignment(Axis axis) const;  // 0 at the left / top, 1 at the right / bottom
  // The inset from the leading edge for content `required` units long (padding excluded).
  float StartOffset(Axis axis, float required) const;
  void SetChildrenAlongAxis(Axis axis, ITextMeasurer* text);
  // Anchors the child at the leading edge of `axis`, `inset` in, `size` long (size < 0: keeps
  // its own). Writes only what changes.
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float inset, float size);

  RectTransform* _rect;
  bool _vertical;
  RectOffset _padding{};
  float _spacing = 0.0f;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  bool _childControl[2] = {true, true};
  bool _childForceExpand[2] = {true, true};
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

}  // namespace hs
