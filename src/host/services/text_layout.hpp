#pragma once
// Breaks styled runs into lines inside a rect and places them, with the measurements of an
// ITextMeasurer. The renderer draws what this computes and UI code sizes labels with it, so both
// agree on where lines break.
//
// Rules: '\n' always breaks. With wrapping on, a line breaks at the last space before a word that
// would cross the rect's right edge; a word wider than the whole rect stays on its own line and
// overflows. Spaces at the end of a line do not count towards its width or alignment, and a line
// started by wrapping drops its leading spaces. Lines stack downwards from the first; each is as
// tall as its tallest run (times the line spacing) and runs share the line's baseline. With
// clipVertical, lines that stick out of the rect at the top or bottom are dropped.

#include <cstdint>
#include <span>
#include <vector>

#include "host/services/draw_list.hpp"
#include "host/services/rich_text.hpp"
#include "host/services/text_measurer.hpp"

namespace hs {

// A stretch of one run on one line.
struct TextPiece {
  std::uint32_t run = 0;     // index into the runs given to Layout
  std::uint32_t offset = 0;  // bytes into that run's text
  std::uint32_t length = 0;  // bytes
  float x = 0.0f;            // left edge, in the rect's units
  float baseline = 0.0f;     // y of the baseline, in the rect's units (y up)
  float width = 0.0f;
};

class TextLayout {
 public:
  // `sizeScale` multiplies every run's size (and so every measurement): the pixels per text
  // pixel for world text, 1 on the canvas.
  void Layout(std::span<const RichTextRun> runs, DrawRect rect, const TextLayoutStyle& style,
              ITextMeasurer& measurer, float sizeScale = 1.0f);

  std::span<const TextPiece> Pieces() const { return _pieces; }
  // Extent of the laid-out text: the widest line and the sum of the line heights.
  float Width() const { return _width; }
  float Height() const { return _height; }
  int LineCount() const { return static_cast<int>(_lines.size()); }

 private:
  struct Token {
    std::uint32_t run = 0;
    std::uint32_t offset = 0;
    std::uint32_t length = 0;
    float width = 0.0f;
    bool space = false;
  };
  struct Line {
    std::uint32_t firstToken = 0;
    std::uint32_t tokenCount = 0;
    std::uint32_t emptyRun = 0;  // the run whose metrics an empty line takes
    float width = 0.0f;          // without trailing spaces
    float ascent = 0.0f;
    float height = 0.0f;
  };

  void BreakLines(std::span<const RichTextRun> runs, float maxWidth, bool wrap,
                  ITextMeasurer& measurer, float sizeScale);
  // Line widths, ascents and heights; drops trailing spaces from the lines.
  void Measure(std::span<const RichTextRun> runs, ITextMeasurer& measurer, float sizeScale,
               float lineSpacing);
  void Place(DrawRect rect, const TextLayoutStyle& style);

  std::vector<Token> _tokens;
  std::vector<Line> _lines;
  std::vector<TextPiece> _pieces;
  float _width = 0.0f;
  float _height = 0.0f;
};

}  // namespace hs
