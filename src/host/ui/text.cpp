/*
 * Turns a tagged string into styled runs, then either measures them for layout or adds them to a
 * draw list. Parse caches the runs, and both paths call it before using them. Measurements are
 * cached apart from the runs, so a colour change parses again without measuring again.
 */
#include "host/ui/text.hpp"

#include "host/services/text_layout.hpp"

namespace hs {

void Text::SetText(std::string_view text) {
  if (_text == text) return;
  _text.assign(text);
  _parsed = false;  // the cached runs point into the old text
  _measured = {};
}

void Text::Parse() const {
  const RichTextStyle base{.color = GetColor().WithAlpha(1.0f), .size = _fontSize, .bold = _bold};
  // The setters for size, boldness and rich text leave _parsed alone; this comparison picks up
  // their changes and a new colour. The base alpha is fixed at 1, so fading the label does not
  // parse again.
  if (!_parsed || _parsedRich != _richText || _parsedStyle.color != base.color ||
      _parsedStyle.size != base.size || _parsedStyle.bold != base.bold) {
    hs::RichText::Parse(_text, base, _runs, _richText);
    _parsedStyle = base;
    _parsedRich = _richText;
    _parsed = true;
  }
}

LayoutSizes Text::GetLayoutSizes(RectTransform::Axis axis, ITextMeasurer* text) const {
  if (text == nullptr) return {};
  if (_measured.measurer != text) _measured = {.measurer = text};
  if (_text.empty()) return {.min = 0.0f, .preferred = 0.0f};
  static TextLayout layout;  // scratch, main thread only; keeps its capacity
  if (axis == RectTransform::Axis::Horizontal) {
    if (!_measured.hasWidth) {
      Parse();
      TextLayoutStyle oneLine = _layout;
      oneLine.wrap = false;
      oneLine.clipVertical = false;
      // The huge rect stands for no limit, so the width found is the text's own.
      layout.Layout(_runs, {0.0f, 0.0f, 1.0e6f, 1.0e6f}, oneLine, *text);
      _measured.width = layout.Width();
      _measured.hasWidth = true;
    }
    return {.min = 0.0f, .preferred = _measured.width};
  }
  const float width = Rect().Size().x;
  if (!_measured.hasHeight || _measured.heightFor != width) {
    Parse();
    TextLayoutStyle style = _layout;
    style.clipVertical = false;
    layout.Layout(_runs, {0.0f, 0.0f, width, 1.0e6f}, style, *text);
    _measured.height = layout.Height();
    _measured.heightFor = width;
    _measured.hasHeight = true;
  }
  return {.min = 0.0f, .preferred = _measured.height};
}

void Text::Emit(DrawList& list, float groupAlpha) const {
  if (_text.empty()) return;
  Placement place;
  if (!Place(place)) return;
  const Color draw = DrawColor(groupAlpha);
  if (draw.a <= 0.0f) return;
  const Color tint = Tint();
  // Untagged runs come out in the opaque base colour; every run then gets the tint and the
  // combined alpha (see the header).
  Parse();
  const std::uint32_t label = list.AddText(place.rect, _layout, _runs);
  for (TextRun& run : list.EditRuns(label)) {
    // Label alpha enters only through draw.a, as the base was parsed opaque. A run of alpha 0.5
    // under a draw alpha of 0.5 ends at 0.25.
    run.color = {run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b,
                 run.color.a * draw.a};
    // Canvas units become pixels: size 36 at a scale of 0.5 draws at 18.
    run.size *= place.scale.y;
  }
}

}  // namespace hs
