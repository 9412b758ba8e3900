#include "host/ui/text.hpp"

namespace hs {

void Text::SetText(std::string_view text) {
  if (_text == text) return;
  _text.assign(text);
  _parsed = false;  // the cached runs point into the old text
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
  const RichTextStyle base{.color = GetColor().WithAlpha(1.0f), .size = _fontSize, .bold = _bold};
  if (!_parsed || _parsedRich != _richText || _parsedStyle.color != base.color ||
      _parsedStyle.size != base.size || _parsedStyle.bold != base.bold) {
    hs::RichText::Parse(_text, base, _runs, _richText);
    _parsedStyle = base;
    _parsedRich = _richText;
    _parsed = true;
  }
  const std::uint32_t label = list.AddText(place.rect, _layout, _runs);
  for (TextRun& run : list.EditRuns(label)) {
    run.color = {run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b,
                 run.color.a * draw.a};
    run.size *= place.scale.y;
  }
}

}  // namespace hs
