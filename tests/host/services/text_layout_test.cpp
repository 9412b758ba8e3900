#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/services/text_layout.hpp"

namespace hs {
namespace {

// Every byte is half the size wide; ascent 0.8, line height 1.0 of the size.
class FixedMeasurer final : public ITextMeasurer {
 public:
  float Width(std::string_view text, float size, bool bold) override {
    return static_cast<float>(text.size()) * size * (bold ? 0.75f : 0.5f);
  }
  FontMetrics Metrics(float size, bool) override {
    return {.ascent = size * 0.8f, .descent = size * 0.2f, .lineHeight = size};
  }
};

class TextLayoutTest : public ::testing::Test {
 protected:
  // Piece texts, one line per entry, pieces joined with '|'.
  std::vector<std::string> Lines(const std::string& rich, DrawRect rect, TextLayoutStyle style) {
    RichText::Parse(rich, {.size = 10}, runs);
    layout.Layout(runs, rect, style, measurer);
    std::vector<std::string> lines;
    float baseline = 1e9f;
    for (const TextPiece& p : layout.Pieces()) {
      const std::string text(runs[p.run].text.substr(p.offset, p.length));
      if (p.baseline != baseline) {
        lines.push_back(text);
        baseline = p.baseline;
      } else {
        lines.back() += "|" + text;
      }
    }
    return lines;
  }

  FixedMeasurer measurer;
  TextLayout layout;
  std::vector<RichTextRun> runs;
};

TEST_F(TextLayoutTest, WrapsAtSpacesKeepsWordsAcrossRunsAndHonoursNewlines) {
  const DrawRect rect{0, 0, 60, 100};  // 12 characters at size 10
  EXPECT_EQ(Lines("aaaa bbbb cccc dd", rect, {}),
            (std::vector<std::string>{"aaaa bbbb", "cccc dd"}));
  // "bb<b>bb</b>" is one word: it moves to the next line whole.
  EXPECT_EQ(Lines("aaaaaaaa bb<b>bb</b>", rect, {}),
            (std::vector<std::string>{"aaaaaaaa", "bb|bb"}));
  EXPECT_EQ(Lines("one\n\nthree", rect, {}), (std::vector<std::string>{"one", "three"}));
  EXPECT_EQ(layout.LineCount(), 3);
  EXPECT_FLOAT_EQ(layout.Height(), 30.0f);
  // A word wider than the rect overflows on its own line; no-wrap keeps one line.
  EXPECT_EQ(Lines("a bbbbbbbbbbbbbbbb c", rect, {}),
            (std::vector<std::string>{"a", "bbbbbbbbbbbbbbbb", "c"}));
  EXPECT_EQ(Lines("aaaa bbbb cccc dd", rect, {.wrap = false}),
            (std::vector<std::string>{"aaaa bbbb cccc dd"}));
}

TEST_F(TextLayoutTest, AlignsLinesWithoutTrailingSpacesAndSharesTheTallestBaseline) {
  const DrawRect rect{100, 200, 100, 50};
  Lines("ab   ", rect, {.alignment = TextAlignment::UpperRight});
  ASSERT_EQ(layout.Pieces().size(), 1u);
  EXPECT_FLOAT_EQ(layout.Pieces()[0].x, 190.0f);
  EXPECT_FLOAT_EQ(layout.Pieces()[0].baseline, 242.0f);

  Lines("ab<size=20>cd</size>", rect, {.alignment = TextAlignment::MiddleCenter});
  ASSERT_EQ(layout.Pieces().size(), 2u);
  EXPECT_FLOAT_EQ(layout.Width(), 30.0f);
  EXPECT_FLOAT_EQ(layout.Pieces()[0].x, 135.0f);
  EXPECT_FLOAT_EQ(layout.Pieces()[1].x, 145.0f);
  // Line 20 tall centred in 50: top at 235, baseline 16 below it, for both runs.
  EXPECT_FLOAT_EQ(layout.Pieces()[0].baseline, 219.0f);
  EXPECT_FLOAT_EQ(layout.Pieces()[1].baseline, 219.0f);

  Lines("x", rect, {.alignment = TextAlignment::LowerLeft});
  EXPECT_FLOAT_EQ(layout.Pieces()[0].baseline, 202.0f);
}

TEST_F(TextLayoutTest, VerticalClippingDropsLinesThatDoNotFit) {
  const DrawRect rect{0, 0, 100, 25};
  EXPECT_EQ(Lines("a\nb\nc", rect, {.clipVertical = true}), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Lines("a\nb\nc", rect, {}).size(), 3u);
}

}  // namespace
}  // namespace hs
