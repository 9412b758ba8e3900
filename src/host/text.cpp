#include "host/text.hpp"

namespace hs {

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
  hs::RichText::Parse(_text, base, _runs, _richText);
  for (RichTextRun& run : _runs) {
    run.color = {run.color.r * tint.r, run.color.g * tint.g, run.color.b * tint.b,
                 run.color.a * draw.a};
    run.size *= place.scale.y;
  }
  list.AddText(place.rect, _layout, _runs);
}

}  // namespace hs
