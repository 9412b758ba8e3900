/*
 * Checks the parser that splits marked-up text into runs, each with its own colour, size and bold
 * flag. Opening tags nest, and a closing tag brings back the style around it. Tags that are
 * unknown, malformed or nested too deeply stay in the text as typed. Most tests join the run texts
 * with bars, so that both the text and the places where it was split can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/services/rich_text.hpp"

namespace hs {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kHalfGreen{0, 1, 0, 128.0f / 255.0f};

std::string Joined(const std::vector<RichTextRun>& runs) {
  std::string s;
  // The bar follows every run, so a split shows up even where the text alone would read the same,
  // and no runs at all give an empty string.
  for (const RichTextRun& r : runs) s += std::string(r.text) + "|";
  return s;
}

TEST(RichText, NestedColourBoldAndSizeBecomeRunsThatRestoreTheOuterStyle) {
  std::vector<RichTextRun> runs;
  RichText::Parse("a<#FF0000FF>b<b>c<size=40>d<#00FF0080>e</color>f</size>g</b>h</color>i",
                  {.color = Color::White(), .size = 20, .bold = false}, runs);
  // This must stop the test on a mismatch, since the loop below uses the run index to read the
  // nine wanted styles.
  ASSERT_EQ(Joined(runs), "a|b|c|d|e|f|g|h|i|");
  struct Want { Color color; float size; bool bold; };
  const Want want[] = {
      {Color::White(), 20, false}, {kRed, 20, false}, {kRed, 20, true},
      {kRed, 40, true}, {kHalfGreen, 40, true}, {kRed, 40, true},
      {kRed, 20, true}, {kRed, 20, false}, {Color::White(), 20, false},
  };
  // After e, each closing tag undoes one step: f is red again instead of half green, g is back at
  // size 20, h is no longer bold and i is white.
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].color, want[i].color);
    EXPECT_FLOAT_EQ(runs[i].size, want[i].size);
    EXPECT_EQ(runs[i].bold, want[i].bold);
  }
}

TEST(RichText, UnknownAndMalformedTagsStayLiteral) {
  struct Case { const char* text; const char* joined; };
  const Case cases[] = {
      {"<i>x</i>", "<i>x</i>|"},
      {"<#GG0000FF>x", "<#GG0000FF>x|"},
      {"<#FF00>x", "x|"},             // 4 digits: short RGBA form
      {"<#FF000>x", "<#FF000>x|"},    // 5 digits
      {"<size=>x<size=-3>y<size=ab>", "<size=>x<size=-3>y<size=ab>|"},
      {"a < b > c", "a < b > c|"},
      {"<<b>x", "<|x|"},
      {"x<b", "x<b|"},
      {"</b></color></size>x", "x|"},  // closing with nothing open: dropped
      {"<b></b>", ""},
  };
  std::vector<RichTextRun> runs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The same vector serves every case, so Parse has to replace its contents and not append to
    // them.
    RichText::Parse(c.text, {}, runs);
    EXPECT_EQ(Joined(runs), c.joined);
  }
}

TEST(RichText, SizeAcceptsPercentOfTheCurrentSizeAndColourAcceptsTheLongForm) {
  std::vector<RichTextRun> runs;
  RichText::Parse("<size=150%>a</size><color=#FF0000>b</color>", {.size = 20}, runs);
  ASSERT_EQ(runs.size(), 2u);
  // The percentage applies to the size in force at the tag: 150% of 20 is 30.
  EXPECT_FLOAT_EQ(runs[0].size, 30.0f);
  EXPECT_EQ(runs[1].color, kRed);
}

TEST(RichText, TagsDeeperThanTheLimitStayLiteral) {
  std::string text;
  // One tag more than the limit is opened. The last one is not taken as a tag and joins the x in a
  // single run, which is bold because of the tags before it.
  for (int i = 0; i < RichText::kMaxDepth + 1; ++i) text += "<b>";
  text += "x";
  std::vector<RichTextRun> runs;
  RichText::Parse(text, {}, runs);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<b>x");
  EXPECT_TRUE(runs[0].bold);
}

TEST(RichText, PlainModeKeepsTagsAsText) {
  std::vector<RichTextRun> runs;
  RichText::Parse("<b>x</b>", {}, runs, /*richText=*/false);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<b>x</b>");
  EXPECT_FALSE(runs[0].bold);
}

}  // namespace
}  // namespace hs
