#pragma once
// A text label in a UI rect. The string may carry rich-text tags (rich_text.hpp): colour,
// bold and size; with RichText off it is shown as written.
//
// Sizes are canvas units (FontSize and `<size=N>` alike); they reach the draw list in screen
// pixels. Colours: untagged text has GetColor(); a colour tag replaces the colour, and its
// alpha is multiplied by Alpha() (and tint and canvas groups), so fading a label fades its
// coloured parts too. Not a raycast target by default. Drawn in its axis-aligned screen rect
// (a rotated label is laid out unrotated).
//
// As a layout element: preferred width the text on one line, preferred height the lines it
// wraps into at the rect's current width, both measured at FontSize in canvas units and kept
// until the text, its style, the width or the measurer changes.

#include <string>
#include <string_view>
#include <vector>

#include "host/services/draw_list.hpp"
#include "host/ui/graphic.hpp"
#include "host/ui/layout_element.hpp"
#include "host/services/rich_text.hpp"

namespace hs {

class Text : public Graphic, public ILayoutElement {
 public:
  Text() : Graphic(false) {}

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; _measured = {}; }
  TextAlignment Alignment() const { return _layout.alignment; }
  void SetAlignment(TextAlignment alignment) { _layout.alignment = alignment; }
  bool WordWrapping() const { return _layout.wrap; }
  void SetWordWrapping(bool wrap) { _layout.wrap = wrap; _measured = {}; }  // false: breaks only at '\n'
  float LineSpacing() const { return _layout.lineSpacing; }
  void SetLineSpacing(float spacing) { _layout.lineSpacing = spacing; _measured = {}; }
  bool Bold() const { return _bold; }
  void SetBold(bool bold) { _bold = bold; _measured = {}; }
  bool RichText() const { return _richText; }
  void SetRichText(bool rich) { _richText = rich; _measured = {}; }

  void Emit(DrawList& list, float groupAlpha) const override;
  LayoutSizes GetLayoutSizes(RectTransform::Axis axis, ITextMeasurer* text) const override;

 private:
  // The runs of _text in its current style (parsed again only after a change).
  void Parse() const;

  // Measurements kept for one measurer; `heightFor` is the width the height was taken at.
  struct Measured {
    const ITextMeasurer* measurer = nullptr;
    bool hasWidth = false;
    bool hasHeight = false;
    float width = 0.0f;
    float height = 0.0f;
    float heightFor = 0.0f;
  };
  mutable Measured _measured{};

  std::string _text;
  float _fontSize = 36.0f;
  TextLayoutStyle _layout{};
  bool _bold = false;
  bool _richText = true;
  // The runs of _text in the style they were parsed with, kept until the text or that style
  // changes; tint, alpha and scale are applied to the draw list's copy.
  mutable std::vector<RichTextRun> _runs;
  mutable RichTextStyle _parsedStyle{};
  mutable bool _parsedRich = true;
  mutable bool _parsed = false;
};

}  // namespace hs
