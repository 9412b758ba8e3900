/*
 * Turns styled runs into positioned pieces in three passes that must run in order over the same
 * vectors. BreakLines cuts the text into word and space tokens and groups them into lines, Measure
 * sizes the lines and trims their trailing spaces, and Place converts what is left into pieces. A
 * line is just a range of token indices, so moving a word to another line changes ranges and never
 * the tokens. Layout empties the vectors first, so a call replaces the previous result.
 */
#include "host/services/text_layout.hpp"

#include <algorithm>

namespace hs {
namespace {

// Place allows the same amount when it tests a line against the rect's top and bottom edges.
constexpr float kFitSlack = 0.01f;  // rounding room before a word counts as too wide

// Only ASCII bytes split the text, so a break within a run never cuts a multi-byte UTF-8
// character. Every other byte except '\n', '\r' included, belongs to a word.
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

enum class Column : std::uint8_t { Left, Center, Right };
enum class Row : std::uint8_t { Upper, Middle, Lower };

Column ColumnOf(TextAlignment a) {
  switch (a) {
    case TextAlignment::UpperCenter: case TextAlignment::MiddleCenter: case TextAlignment::LowerCenter:
      return Column::Center;
    case TextAlignment::UpperRight: case TextAlignment::MiddleRight: case TextAlignment::LowerRight:
      return Column::Right;
    default:
      return Column::Left;
  }
}

Row RowOf(TextAlignment a) {
  switch (a) {
    case TextAlignment::MiddleLeft: case TextAlignment::MiddleCenter: case TextAlignment::MiddleRight:
      return Row::Middle;
    case TextAlignment::LowerLeft: case TextAlignment::LowerCenter: case TextAlignment::LowerRight:
      return Row::Lower;
    default:
      return Row::Upper;
  }
}

}  // namespace

void TextLayout::Layout(std::span<const RichTextRun> runs, DrawRect rect,
                        const TextLayoutStyle& style, ITextMeasurer& measurer, float sizeScale) {
  _tokens.clear();
  _lines.clear();
  _pieces.clear();
  _width = 0.0f;
  _height = 0.0f;
  // The passes below need at least one run, because the first line names run 0 as its emptyRun.
  // Without runs the result is no lines and zero size.
  if (runs.empty()) return;
  BreakLines(runs, rect.width, style.wrap, measurer, sizeScale);
  Measure(runs, measurer, sizeScale, style.lineSpacing);
  Place(rect, style);
}

void TextLayout::BreakLines(std::span<const RichTextRun> runs, float maxWidth, bool wrap,
                            ITextMeasurer& measurer, float sizeScale) {
  _lines.push_back({.firstToken = 0, .tokenCount = 0, .emptyRun = 0});
  float x = 0.0f;               // advance of the current line so far, spaces included
  bool inWord = false;          // the last token is a word that may continue in the next run
  bool wrapped = false;         // the current line was started by wrapping
  std::uint32_t wordStart = 0;  // first token of the word in progress
  for (std::uint32_t r = 0; r < runs.size(); ++r) {
    const RichTextRun& run = runs[r];
    const std::string_view text = run.text;
    const float size = run.size * sizeScale;
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '\n') {
        // The new line remembers the run holding the '\n', so it has a height even if nothing
        // follows. "a\n" gives two lines, the second one empty.
        _lines.push_back({.firstToken = static_cast<std::uint32_t>(_tokens.size()),
                          .tokenCount = 0, .emptyRun = r});
        x = 0.0f;
        inWord = false;
        wrapped = false;
        ++i;
        continue;
      }
      const bool space = IsSpace(text[i]);
      std::size_t j = i;
      while (j < text.size() && text[j] != '\n' && IsSpace(text[j]) == space) ++j;
      // Each token is measured on its own with its run's size and weight; line widths and piece
      // positions are sums of these values.
      Token token{.run = r, .offset = static_cast<std::uint32_t>(i),
                  .length = static_cast<std::uint32_t>(j - i),
                  .width = measurer.Width(text.substr(i, j - i), size, run.bold),
                  .space = space};
      i = j;
      Line* line = &_lines.back();
      if (space) {
        inWord = false;
        if (wrapped && line->tokenCount == 0) continue;  // leading spaces of a wrapped line
      } else {
        // Only words trigger a wrap; spaces may run past the edge, since Measure trims them. With
        // maxWidth 100 and tokens "aa" 60, " " 10, "bb" 20 and "cc" 30 from the next run, x is 90
        // and "cc" would reach 120, so "bb" and "cc" both move and the line keeps two tokens.
        if (wrap && line->tokenCount > 0 && x + token.width > maxWidth + kFitSlack) {
          // Move the word in progress (all of it, across runs) to a new line, unless it
          // already starts this line.
          const std::uint32_t moveFrom =
              inWord ? wordStart : static_cast<std::uint32_t>(_tokens.size());
          if (moveFrom > line->firstToken) {
            const std::uint32_t end = line->firstToken + line->tokenCount;
            // The old line is shortened before the push_back, which may reallocate _lines and
            // leave `line` dangling; that is why the pointer is fetched again afterwards.
            line->tokenCount = moveFrom - line->firstToken;
            _lines.push_back({.firstToken = moveFrom, .tokenCount = end - moveFrom,
                              .emptyRun = r});
            line = &_lines.back();
            x = 0.0f;
            // The new line's advance starts with the part of the word that moved, 20 in the
            // example above, before the current token is added.
            for (std::uint32_t t = moveFrom; t < end; ++t) x += _tokens[t].width;
            wrapped = true;
          }
        }
        // Set only at the start of a word, so tokens that continue it from later runs still point
        // back to its first token.
        if (!inWord) wordStart = static_cast<std::uint32_t>(_tokens.size());
        inWord = true;
      }
      _tokens.push_back(token);
      ++line->tokenCount;
      x += token.width;
    }
  }
}

void TextLayout::Measure(std::span<const RichTextRun> runs, ITextMeasurer& measurer,
                         float sizeScale, float lineSpacing) {
  // Must run once per BreakLines, as it shortens tokenCount in place and adds to _height.
  for (Line& line : _lines) {
    const std::uint32_t end = line.firstToken + line.tokenCount;
    std::uint32_t visibleEnd = end;  // trailing spaces do not count
    while (visibleEnd > line.firstToken && _tokens[visibleEnd - 1].space) --visibleEnd;
    line.width = 0.0f;
    for (std::uint32_t t = line.firstToken; t < visibleEnd; ++t) line.width += _tokens[t].width;
    auto take = [&](const RichTextRun& run) {
      // Line spacing scales the height but not the ascent, so extra spacing opens up below the
      // baseline.
      const FontMetrics m = measurer.Metrics(run.size * sizeScale, run.bold);
      line.ascent = std::max(line.ascent, m.ascent);
      line.height = std::max(line.height, m.lineHeight * lineSpacing);
    };
    // Tested before the trim below: a line made only of spaces still has tokens here and takes its
    // height from their runs.
    if (line.tokenCount == 0) take(runs[line.emptyRun]);
    // Goes to `end`, not visibleEnd, so trailing spaces in a large run still make the line taller
    // although they add no width.
    for (std::uint32_t t = line.firstToken; t < end; ++t) take(runs[_tokens[t].run]);
    // From here on the line holds only visible tokens, so Place needs no check for trailing
    // spaces.
    line.tokenCount = visibleEnd - line.firstToken;
    _width = std::max(_width, line.width);
    _height += line.height;
  }
}

void TextLayout::Place(DrawRect rect, const TextLayoutStyle& style) {
  const Row row = RowOf(style.alignment);
  const Column column = ColumnOf(style.alignment);
  float top = rect.YMax();  // top of the next line
  // Half the free height goes above the text: a rect of height 100 with 40 of text starts 30 below
  // the top. Text taller than the rect makes this negative and sticks out equally at both ends.
  if (row == Row::Middle) top -= (rect.height - _height) * 0.5f;
  if (row == Row::Lower) top = rect.y + _height;
  for (const Line& line : _lines) {
    const float bottom = top - line.height;
    const float baseline = top - line.ascent;
    // Advanced before the clip test, so a dropped line still takes up its space and the later
    // lines keep their places.
    top = bottom;
    // The loop goes on after a dropped line, because with middle or lower alignment the first
    // lines may stick out at the top while later ones fit.
    if (style.clipVertical &&
        (bottom < rect.y - kFitSlack || bottom + line.height > rect.YMax() + kFitSlack)) {
      continue;
    }
    float x = rect.x;
    if (column == Column::Center) x += (rect.width - line.width) * 0.5f;
    if (column == Column::Right) x += rect.width - line.width;
    const std::uint32_t end = line.firstToken + line.tokenCount;
    for (std::uint32_t t = line.firstToken; t < end; ++t) {
      const Token& token = _tokens[t];
      TextPiece* last = _pieces.empty() ? nullptr : &_pieces.back();
      // Neighbouring tokens of one run become a single piece: "aa bb" has tokens at offsets 0, 2
      // and 3 and ends as one piece of length 5. The firstToken test keeps a piece from continuing
      // across a line break, where the offsets may also be adjacent.
      const bool joins = last && t > line.firstToken && last->run == token.run &&
                         last->offset + last->length == token.offset;
      if (joins) {
        last->length += token.length;
        last->width += token.width;
      } else {
        _pieces.push_back({.run = token.run, .offset = token.offset, .length = token.length,
                           .x = x, .baseline = baseline, .width = token.width});
      }
      x += token.width;
    }
  }
}

}  // namespace hs
