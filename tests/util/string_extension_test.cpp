/*
 * Checks text helpers that work on UTF-8 strings. White space is removed or collapsed, text is cut
 * around a first or last match, and truncating and reversing count in whole characters instead of
 * bytes. The cutting functions share one table, in which each row lists the result of all four for
 * the same text and match.
 */
#include "util/string_extension.hpp"

#include <gtest/gtest.h>

namespace hs {
namespace {

TEST(StringExtension, RemoveWhiteSpacesDropsEveryKindOfWhiteSpace) {
  EXPECT_EQ(StringExtension::RemoveWhiteSpaces("  ca-app-pub \t12\n34\r\n "), "ca-app-pub1234");
  EXPECT_EQ(StringExtension::RemoveWhiteSpaces("a\v\fb"), "ab");
  // no-break space, next line, em space, ideographic space, line separator
  EXPECT_EQ(StringExtension::RemoveWhiteSpaces("a\u00A0b\u0085c\u2003d\u3000e\u2028f"), "abcdef");
  EXPECT_EQ(StringExtension::RemoveWhiteSpaces("\u00E9t\u00E9"), "\u00E9t\u00E9");  // é is kept
  EXPECT_EQ(StringExtension::RemoveWhiteSpaces(""), "");
}

TEST(StringExtension, ConvertMultipleSpacesToSingleSpaceTreatsARunAsOne) {
  EXPECT_EQ(StringExtension::ConvertMultipleSpacesToSingleSpace("a\tb"), "a b");
  // Runs at the ends shrink to one space as well; nothing is trimmed.
  EXPECT_EQ(StringExtension::ConvertMultipleSpacesToSingleSpace("  a \t\n b  "), " a b ");
  EXPECT_EQ(StringExtension::ConvertMultipleSpacesToSingleSpace("a\u00A0\u2003b"), "a b");
}

// One row of the cutting table: the text, the match to look for, and the expected result of each
// cut.
struct CutCase {
  const char* str;
  const char* input;
  const char* afterFirst;
  const char* beforeFirst;
  const char* afterLast;
  const char* beforeLast;
};

// Removing what comes after a match keeps the match, while removing what comes before also drops
// it: for "a=1;b=2;c" the first ";" gives "a=1;" and "b=2;c". A match at position 0 counts as
// none, so the text stays whole. In "xaxb" this affects just the first match; the last, at 2,
// still cuts into "xax" and "b".
TEST(StringExtension, CutsFollowOneRule) {
  const CutCase cases[] = {
      // stack-trace line cut after the first ")"
      {"Player.Fire (Int32 n) (at Assets/Player.cs:12)", ")", "Player.Fire (Int32 n)",
       " (at Assets/Player.cs:12)", "Player.Fire (Int32 n) (at Assets/Player.cs:12)", ""},
      // two occurrences
      {"a=1;b=2;c", ";", "a=1;", "b=2;c", "a=1;b=2;", "c"},
      // input absent
      {"abc", "x", "abc", "abc", "abc", "abc"},
      // input only at position 0: unchanged
      {"#abc", "#", "#abc", "#abc", "#abc", "#abc"},
      // first occurrence at 0, last one later
      {"xaxb", "x", "xaxb", "xaxb", "xax", "b"},
      // empty input
      {"abc", "", "abc", "abc", "abc", "abc"},
      // input longer than the text
      {"ab", "abc", "ab", "ab", "ab", "ab"},
  };
  for (const CutCase& c : cases) {
    // Names the failing row, as the checks below are the same lines for every case.
    SCOPED_TRACE(std::string(c.str) + " / " + c.input);
    EXPECT_EQ(StringExtension::RemoveEverythingAfterFirst(c.str, c.input), c.afterFirst);
    EXPECT_EQ(StringExtension::RemoveEverythingBeforeFirst(c.str, c.input), c.beforeFirst);
    EXPECT_EQ(StringExtension::RemoveEverythingAfterLast(c.str, c.input), c.afterLast);
    EXPECT_EQ(StringExtension::RemoveEverythingBeforeLast(c.str, c.input), c.beforeLast);
  }
}

TEST(StringExtension, SaveTextIsCutAfterTheLastHashKey) {
  // The key's name also appears as the value of "Note", so a cut at the first match would lose the
  // rest. The result ends right after the name, without its closing quote.
  const std::string text =
      "{\n    \"Note\": \"HashOfContents\",\n    \"HashOfContents\": \"ab\"\n}";
  EXPECT_EQ(StringExtension::RemoveEverythingAfterLast(text, "HashOfContents"),
            "{\n    \"Note\": \"HashOfContents\",\n    \"HashOfContents");
}

TEST(StringExtension, TruncateAfterIndexKeepsIndexPlusOneCharacters) {
  EXPECT_EQ(StringExtension::TruncateAfterIndex("abcdef", 2), "abc");
  EXPECT_EQ(StringExtension::TruncateAfterIndex("abcdef", 4), "abcde");
  EXPECT_EQ(StringExtension::TruncateAfterIndex("abcdef", 5), "abcdef");
  EXPECT_EQ(StringExtension::TruncateAfterIndex("abcdef", 50), "abcdef");
  // Index -1 keeps -1 + 1 = 0 characters, while an index past the end returns the text unchanged.
  EXPECT_EQ(StringExtension::TruncateAfterIndex("abcdef", -1), "");
  EXPECT_EQ(StringExtension::TruncateAfterIndex("\u00E9t\u00E9", 0),
            "\u00E9");  // never half a character
}

TEST(StringExtension, ReverseKeepsMultiByteCharactersWhole) {
  EXPECT_EQ(StringExtension::Reverse("abc"), "cba");
  // The characters take 1, 2 and 4 bytes; reversing byte by byte would leave invalid UTF-8.
  EXPECT_EQ(StringExtension::Reverse("a\u00E9\U0001F600"), "\U0001F600\u00E9a");
  EXPECT_EQ(StringExtension::Reverse(""), "");
}

TEST(StringExtension, IsNullOrEmpty) {
  const std::string empty;
  const std::string url = "https://example.org";
  // A pointer may be null, which counts as empty; a single space does not.
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(nullptr));
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(&empty));
  EXPECT_TRUE(StringExtension::IsNullOrEmpty(empty));
  EXPECT_FALSE(StringExtension::IsNullOrEmpty(&url));
  EXPECT_FALSE(StringExtension::IsNullOrEmpty(" "));
}

}  // namespace
}  // namespace hs
