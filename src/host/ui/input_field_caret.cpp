/*
 * Places a text caret by measuring the label's preferred width, finding where that line starts
 * inside the label's rect and adding the width. The constructor pins the caret to its parent's
 * left edge at mid-height, so the layout step only has to work out an x offset.
 */
#include "host/ui/input_field_caret.hpp"

#include <cmath>

#include "host/core/rect_transform.hpp"
#include "host/ui/input_field.hpp"
#include "host/ui/text.hpp"

namespace hs {

InputFieldCaret::InputFieldCaret(Text& text) : _text(&text), _rect(&RectTransform::Attach(Object())) {
  _rect->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
  _rect->SetPivot({0.0f, 0.5f});
}

void InputFieldCaret::SetLayoutHorizontal(ITextMeasurer* measurer) {
  const float width =
      measurer != nullptr
          ? _text->GetLayoutSizes(RectTransform::Axis::Horizontal, measurer).preferred
          : 0.0f;
  const float room = _text->Rect().Size().x;
  // Column of the alignment: left, centre, right (TextAlignment is row-major).
  const float share = static_cast<float>(static_cast<int>(_text->Alignment()) % 3) * 0.5f;
  // Text wider than its rect starts at 0 rather than at a negative offset. Centred text with room
  // 200 and width 50 gives 75 + 50 = 125.
  const float x = std::fmax(0.0f, (room - width) * share) + width;
  const Vector2 size{InputField::kCaretWidth, _text->FontSize()};
  if (_rect->SizeDelta() != size) _rect->SetSizeDelta(size);
  const Vector2 now = _rect->AnchoredPosition();
  if (std::fabs(now.x - x) > 1e-4f || std::fabs(now.y) > 1e-4f) _rect->SetAnchoredPosition({x, 0.0f});
}

}  // namespace hs
