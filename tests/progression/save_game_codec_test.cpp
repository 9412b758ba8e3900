/*
 * Checks the save codec's text form from three sides: what ToText writes, what ParseText makes of
 * complete, wrong and out-of-range input, and which part of the text the digest covers.
 * LibraryText builds the same text through the JSON library and is the reference the codec's
 * writer is compared with. The parsing tests look at the returned record together with its
 * hasHashOfContents flag and its repair lines, because ParseText reports a corrected value there
 * instead of failing. The tests work on strings and records in memory and share no state, so their
 * order does not matter.
 */
#include "progression/save_game_codec.hpp"
#include "progression/save_game_controller.hpp"
#include "util/date_time.hpp"

#include <gtest/gtest.h>

#include <set>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "progression/full_save_record.hpp"
#include "util/json.hpp"

namespace hs {
namespace {

// The save text as the JSON library writes the record: every member in declaration order in its
// pretty form. The codec's own writer must give the same bytes for every record.
std::string LibraryText(const SaveGameData& r) {
  // Generic over the container, so one helper serves the growing lists and the fixed arrays alike.
  // An empty container still gives an empty JSON array, so the member is written and not dropped.
  const auto array = [](const auto& values) {
    Json a = Json::array();
    for (const auto& v : values) a.push_back(v);
    return a;
  };
  Json j = Json::object();
  j["Version"] = r.Version;
  j["Score"] = r.Score;
  j["HighScore"] = r.HighScore;
  j["GamePlayCounter"] = r.GamePlayCounter;
  j["GameOverScoreList"] = array(r.GameOverScoreList);
  j["AlphaModifier"] = r.AlphaModifier;
  j["BackgroundMusicEnabled"] = r.BackgroundMusicEnabled;
  j["SoundEffectsEnabled"] = r.SoundEffectsEnabled;
  j["BackgroundMusicVolume"] = r.BackgroundMusicVolume;
  j["SoundEffectsVolume"] = r.SoundEffectsVolume;
  j["VibrateEnabled"] = r.VibrateEnabled;
  j["TutorialEnabled"] = r.TutorialEnabled;
  j["CrossPromotionUsedPidList"] = array(r.CrossPromotionUsedPidList);
  // Enums go into the file as plain numbers, so reordering the enumerators would change what
  // existing files mean.
  j["AgeRangeType"] = static_cast<int>(r.AgeRangeType);
  j["UIRateGameEnabled"] = r.UIRateGameEnabled;
  j["UIRateGameNextShowTime"] = r.UIRateGameNextShowTime;
  j["Coin"] = r.Coin;
  j["CurrentEquippedShopItem"] = r.CurrentEquippedShopItem;
  j["OwnShopItemArray"] = array(r.OwnShopItemArray);
  j["CurrentMissionType"] = ToIndex(r.CurrentMissionType);
  j["MissionCounterArray"] = array(r.MissionCounterArray);
  j["MissionClaimedCounterArray"] = array(r.MissionClaimedCounterArray);
  j["AdsDelayCounter"] = r.AdsDelayCounter;
  j["AdsTemporarilyDisabled"] = r.AdsTemporarilyDisabled;
  j["AdsTemporarilyDisabledTimeLeft"] = r.AdsTemporarilyDisabledTimeLeft;
  j["HashOfContents"] = r.HashOfContents;
  return JsonToPrettyText(j);
}

// Each case edits a fresh record and both writers must give equal bytes. Reading the text back
// would not be enough here: the digest is taken over the text, so even a changed space matters.
TEST(SaveGameCodec, TextIsByteForByteTheJsonLibrarysPrettyForm) {
  struct Case {
    const char* what;
    void (*edit)(SaveGameData&);
  };
  const Case cases[] = {
      {"a new record", [](SaveGameData&) {}},
      {"a full record", [](SaveGameData& r) { test::FillFullRecord(r); }},
      {"integers at their limits",
       [](SaveGameData& r) {
         // The lowest int is the edge for a writer that turns numbers into digits itself: negating
         // -2147483648 overflows, as the largest int is 2147483647.
         r.Score = std::numeric_limits<int>::min();
         r.Coin = std::numeric_limits<int>::max();
         r.UIRateGameNextShowTime = std::numeric_limits<std::int64_t>::max();
         r.GameOverScoreList = {0, -1, std::numeric_limits<int>::min()};
         r.MissionCounterArray.fill(-1000000000);
       }},
      {"floats of every form",
       [](SaveGameData& r) {
         // Negative zero has to keep its sign, 1e-7 is small enough for exponent form, and 1.0
         // shows how a whole float is written.
         r.AlphaModifier = -0.0f;
         r.BackgroundMusicVolume = 1e-7f;
         r.SoundEffectsVolume = 1.0f;
       }},
      {"huge, tiny and non-finite floats",
       [](SaveGameData& r) {
         // These are the two ends of float's positive range. NaN has no form in JSON, so the codec
         // has to write whatever the library puts in its place.
         r.AlphaModifier = std::numeric_limits<float>::max();
         r.BackgroundMusicVolume = std::numeric_limits<float>::denorm_min();
         r.SoundEffectsVolume = std::nanf("");
       }},
      {"more floats",
       [](SaveGameData& r) {
         r.AlphaModifier = 123456.7f;
         // 16777216 is 2 to the 24th, the point above which a float can no longer hold every whole
         // number.
         r.BackgroundMusicVolume = 16777216.0f;
         r.SoundEffectsVolume = -std::numeric_limits<float>::infinity();
       }},
      {"strings that need escapes",
       [](SaveGameData& r) {
         // JSON demands escapes for the quote, the backslash and everything below 0x20. 0x7f lies
         // just outside that rule, so it shows whether the codec escapes more than the library
         // does.
         r.Version = "2.0 \"beta\" \\ C:\\ \t\n\r\b\f \x01\x1f\x7f end";
         // The explicit length carries the string past the NUL in its middle. The literal has 12
         // characters, so 13 also takes in its terminator and the value ends with a second NUL.
         r.AdsTemporarilyDisabledTimeLeft = std::string("nul \0 inside", 13);
         r.HashOfContents = "HashOfContents";
       }},
      {"text beyond ASCII",
       [](SaveGameData& r) {
         // These characters take two, three and four bytes in UTF-8, which covers each multi-byte
         // length.
         r.Version = "\u00e9t\u00e9 \u65e5\u672c \U0001F600";
         // 0xff and 0xfe never occur in UTF-8, and e6 97 is a three-byte character without its
         // last byte. The next value ends right after a lead byte, where a decoder could read past
         // the end.
         r.AdsTemporarilyDisabledTimeLeft = "bad \xff\xfe bytes \xe6\x97 cut";
         r.HashOfContents = "\xc3";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveGameData r;
    // Set before the edit runs, so a case can replace either of them.
    r.Version = "1.0.0";
    r.HashOfContents = std::string(64, 'f');
    c.edit(r);
    EXPECT_EQ(SaveGameCodec::ToText(r), LibraryText(r));
  }
}

// Most members get a value that differs from a new record's, so one that the writer or the reader
// skips shows up in the comparison. Index 49 is the last slot of the 50-element arrays.
TEST(SaveGameCodec, TextOfAFullRecordReadsBackUnchanged) {
  SaveGameData r;
  r.Version = "2.0.1";
  r.Score = 14;
  r.HighScore = 250;
  r.GamePlayCounter = 9;
  r.GameOverScoreList = {14, 250, 3};
  r.AlphaModifier = 0.1f;
  r.SoundEffectsEnabled = false;
  r.BackgroundMusicVolume = 0.3f;
  r.CrossPromotionUsedPidList = {7, 8};
  r.AgeRangeType = AgeRangeType::ThirteenToSeventeen;
  r.UIRateGameEnabled = false;
  r.UIRateGameNextShowTime = 639000000000000000;
  r.Coin = 2147483647;
  r.CurrentEquippedShopItem = 49;
  r.OwnShopItemArray[49] = true;
  r.CurrentMissionType = MissionType::Mission50;
  r.MissionCounterArray[49] = 3;
  r.MissionClaimedCounterArray[0] = 1;
  r.AdsDelayCounter = 0;
  r.AdsTemporarilyDisabled = true;
  r.AdsTemporarilyDisabledTimeLeft = "01/02/2027 11:59:59 PM";
  r.HashOfContents = std::string(64, 'a');

  const auto parsed = SaveGameCodec::ParseText(SaveGameCodec::ToText(r));
  ASSERT_TRUE(parsed) << parsed.Message();
  EXPECT_EQ(parsed.Value().record, r);
  EXPECT_TRUE(parsed.Value().hasHashOfContents);
  // No repair line may appear: values exactly at a limit, such as Coin at 2147483647, are legal
  // and must not count as corrected.
  EXPECT_TRUE(parsed.Value().repairs.empty());
}

// A wrong type gives the member its default, while a number of the right kind is pulled to the
// nearest limit. Score "12" is therefore not converted, whereas HighScore 3000000000 becomes
// 2147483647.
TEST(SaveGameCodec, WrongTypesAndLimitsTakeSafeValues) {
  const auto parsed = SaveGameCodec::ParseText(R"({
    "Score": "12", "HighScore": 3000000000, "GameOverScoreList": [1, "x", 2.5, 4],
    "AlphaModifier": "fast", "BackgroundMusicEnabled": 1, "SoundEffectsVolume": -0.5,
    "CrossPromotionUsedPidList": {"a": 1}, "UIRateGameNextShowTime": 3155378976000000000,
    "Coin": 18446744073709551615, "CurrentEquippedShopItem": -1,
    "OwnShopItemArray": [false, true, 0], "MissionClaimedCounterArray": "none",
    "AdsTemporarilyDisabledTimeLeft": "13/45/2001 99:00:00 XM"})");
  ASSERT_TRUE(parsed) << parsed.Message();
  const SaveGameData& r = parsed.Value().record;
  SaveGameData expected;
  expected.HighScore = 2147483647;
  // From [1, "x", 2.5, 4] the string is dropped and the fraction cut off, so the later elements
  // move up.
  expected.GameOverScoreList = {1, 2, 4};
  // A new record already owns item 0, so the false in the text has to win over the default. The
  // third element, a number where a bool belongs, leaves its slot as it was.
  expected.OwnShopItemArray[0] = false;
  expected.OwnShopItemArray[1] = true;
  expected.SoundEffectsVolume = 0.0f;
  expected.UIRateGameNextShowTime = DateTime::MaxTicks;
  // The text holds 2 to the 64th minus 1, which a plain narrowing to int would turn into -1.
  expected.Coin = 2147483647;
  EXPECT_EQ(r, expected);
  EXPECT_FALSE(parsed.Value().hasHashOfContents);
}

// A value that can be clamped never costs the record: counts below 0 or beyond 32 bits, a
// fraction, a float beyond float's range, a claim above 1. Each member gives one line.
TEST(SaveGameCodec, ClampsEveryCountIntoItsRangeWithOneLinePerMember) {
  // The scores run from 100 to 124 and the used ids from 0 to 89999, so the end values below tell
  // which end of each list was cut.
  std::string scores = "[";
  for (int i = 0; i < 25; ++i) scores += std::to_string(100 + i) + (i < 24 ? "," : "]");
  std::string used = "[";
  for (int i = 0; i < 90000; ++i) used += std::to_string(i) + (i < 89999 ? "," : "]");
  const auto parsed = SaveGameCodec::ParseText(
      R"({"Score": -4, "HighScore": 1e12, "GamePlayCounter": -1, "Coin": 12.7,
          "AlphaModifier": 1e39, "AdsDelayCounter": -3, "UIRateGameNextShowTime": -9,
          "MissionCounterArray": [-5, 2.5, 1e999], "MissionClaimedCounterArray": [7, -1, 1],
          "GameOverScoreList": )" +
      scores + R"(, "CrossPromotionUsedPidList": )" + used + "}");
  ASSERT_TRUE(parsed) << parsed.Message();
  const SaveGameData& r = parsed.Value().record;
  EXPECT_EQ(r.Score, 0);
  EXPECT_EQ(r.HighScore, 2147483647);
  EXPECT_EQ(r.GamePlayCounter, 0);
  // Fractions are cut, not rounded: 12.7 gives 12.
  EXPECT_EQ(r.Coin, 12);
  // 1e39 is above float's largest value, about 3.4e38, and must end at the limit and not as
  // infinity.
  EXPECT_EQ(r.AlphaModifier, SaveGameCodec::kMaxAlphaModifier);
  EXPECT_EQ(r.AdsDelayCounter, 0);
  EXPECT_EQ(r.UIRateGameNextShowTime, 0);
  EXPECT_EQ(r.MissionCounterArray[0], 0);
  EXPECT_EQ(r.MissionCounterArray[1], 2);
  // 1e999 does not even fit a double, yet it may not make the whole text unreadable.
  EXPECT_EQ(r.MissionCounterArray[2], 2147483647);
  EXPECT_EQ(r.MissionClaimedCounterArray[0], 1);
  EXPECT_EQ(r.MissionClaimedCounterArray[1], 0);
  ASSERT_EQ(r.GameOverScoreList.size(), SaveGameCodec::kMaxScoreList);
  EXPECT_EQ(r.GameOverScoreList.front(), 100);  // newest first: the first ten stay
  ASSERT_EQ(r.CrossPromotionUsedPidList.size(), SaveGameCodec::kMaxUsedPidList);
  EXPECT_EQ(r.CrossPromotionUsedPidList.back(), 89999);  // newest last: the oldest go
  std::set<std::string> members;
  // A repair line starts with the member's name and a colon. MissionCounterArray has three bad
  // elements but may appear once, and insert reports a repeat through its second value.
  for (const std::string& line : parsed.Value().repairs) {
    const std::string member = line.substr(0, line.find(':'));
    EXPECT_TRUE(members.insert(member).second) << "two lines for " << member;
  }
  for (const char* member :
       {"Score", "HighScore", "GamePlayCounter", "Coin", "AlphaModifier", "AdsDelayCounter",
        "UIRateGameNextShowTime", "MissionCounterArray", "MissionClaimedCounterArray",
        "GameOverScoreList", "CrossPromotionUsedPidList"}) {
    EXPECT_TRUE(members.contains(member)) << member;
  }
}

// Whatever the game holds in memory, what it writes stays far below what it agrees to read.
TEST(SaveGameCodec, TheLargestRecordTheGameWritesFitsTheReadersCap) {
  SaveGameData r;
  r.Version = std::string(64, '9');
  // The lowest int, the longest one in text with 11 characters. It is spelled as a subtraction
  // because 2147483648 on its own does not fit an int.
  r.Score = r.HighScore = r.GamePlayCounter = r.Coin = r.AdsDelayCounter = -2147483647 - 1;
  r.GameOverScoreList.assign(5000, -2147483647 - 1);
  r.CrossPromotionUsedPidList.assign(200000, -2147483647 - 1);
  r.MissionCounterArray.fill(-2147483647 - 1);
  r.MissionClaimedCounterArray.fill(-2147483647 - 1);
  r.AlphaModifier = -1.17549435e-38f;
  r.UIRateGameNextShowTime = DateTime::MaxTicks;
  r.AdsTemporarilyDisabledTimeLeft = std::string(100000, '\x01');
  r.HashOfContents = std::string(64, 'f');
  // Bound works on the record in place and has to run before ToText for the size limit to hold.
  SaveGameCodec::Bound(r);
  EXPECT_EQ(r.GameOverScoreList.size(), SaveGameCodec::kMaxScoreList);
  EXPECT_EQ(r.CrossPromotionUsedPidList.size(), SaveGameCodec::kMaxUsedPidList);
  const std::size_t size = SaveGameCodec::ToText(r).size();
  EXPECT_LT(size, SaveGameController::kMaxFileBytes / 16) << size;
}

TEST(SaveGameCodec, NonObjectsAreRefused) {
  // The last two begin with a valid object: a trailing comma inside it or more text after it is
  // still refused.
  for (const char* text : {"", "[]", "12", "\"text\"", "{\"Coin\": 1,}", "{} {}"}) {
    EXPECT_FALSE(SaveGameCodec::ParseText(text)) << text;
  }
}

// The digest cannot cover itself, so the covered text stops right after the last HashOfContents,
// before the closing quote of the key. In the second case the last one stands inside the value, so
// the cut falls there. Without the name the whole text is covered.
TEST(SaveGameCodec, DigestCoversTheTextUpToTheLastKeyName) {
  struct Case {
    const char* text;
    const char* covered;
  };
  const Case cases[] = {
      {R"({"a": 1, "HashOfContents": "ff"})", R"({"a": 1, "HashOfContents)"},
      {R"({"HashOfContents": "HashOfContents x"})", R"({"HashOfContents": "HashOfContents)"},
      {R"({"a": 1})", R"({"a": 1})"},
      {"HashOfContents tail", "HashOfContents tail"},  // only at the very first character
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SaveGameCodec::CoveredText(c.text), c.covered) << c.text;
}

}  // namespace
}  // namespace hs
