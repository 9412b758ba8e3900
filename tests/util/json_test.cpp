/*
 * Checks how JSON values are written and read back: member order, number formatting, and errors
 * returned as results instead of exceptions. Writing and reading are tested together, since saved
 * records must survive the round trip.
 */
#include "util/json.hpp"

#include <gtest/gtest.h>

namespace hs {
namespace {

TEST(Json, PrettyTextKeepsMemberOrderAndIndentsByFour) {
  Json record;
  record["Version"] = "0.1.0";
  record["Score"] = 12;
  // Written as 0.0, not 0, so the text still shows a fractional number.
  record["AlphaModifier"] = 0.0f;
  record["BackgroundMusicVolume"] = 0.75f;
  // Must come out as 0.1, without the extra digits that widening a float to double would reveal.
  record["Ratio"] = 0.1f;
  // Too large for a float to hold exactly, so it has to stay an integer throughout.
  record["UIRateGameNextShowTime"] = std::int64_t{638400000000000000};
  record["GameOverScoreList"] = Json::array({3, 1});
  record["Empty"] = Json::array();
  record["AdsTemporarilyDisabled"] = false;
  EXPECT_EQ(JsonToPrettyText(record),
            "{\n"
            "    \"Version\": \"0.1.0\",\n"
            "    \"Score\": 12,\n"
            "    \"AlphaModifier\": 0.0,\n"
            "    \"BackgroundMusicVolume\": 0.75,\n"
            "    \"Ratio\": 0.1,\n"
            "    \"UIRateGameNextShowTime\": 638400000000000000,\n"
            "    \"GameOverScoreList\": [\n"
            "        3,\n"
            "        1\n"
            "    ],\n"
            "    \"Empty\": [],\n"
            "    \"AdsTemporarilyDisabled\": false\n"
            "}");
  EXPECT_EQ(JsonToText(Json::array({1, "a"})), "[1,\"a\"]");
}

TEST(Json, ParsesBackWhatItWrites) {
  Json record;
  record["b"] = 0.3f;
  record["a"] = std::int64_t{-9000000000000};
  const Result<Json> parsed = JsonFromText(JsonToPrettyText(record));
  ASSERT_TRUE(parsed.IsOk());
  EXPECT_EQ(parsed.Value(), record);
  // The first key is still b, so reading keeps the written order and does not sort by name.
  EXPECT_EQ(parsed.Value().begin().key(), "b");
  EXPECT_EQ(parsed.Value()["b"].get<float>(), 0.3f);
}

TEST(Json, BadTextIsAnErrorNotAnException) {
  // In turn: no text, an unclosed object, text after the value, a trailing comma and a cut-off
  // literal.
  for (const char* bad : {"", "{", "{\"a\": 1} x", "[1,]", "nul"}) {
    SCOPED_TRACE(bad);
    const Result<Json> parsed = JsonFromText(bad);
    ASSERT_FALSE(parsed.IsOk());
    EXPECT_FALSE(parsed.Message().empty());
  }
  Json bad;
  // These bytes are not valid UTF-8. Only the absence of an exception is required; the text
  // produced is not checked.
  bad["text"] = std::string("\xff\xfe");
  EXPECT_NO_THROW((void)JsonToPrettyText(bad));
}

}  // namespace
}  // namespace hs

namespace hs {

TEST(JsonText, ANumberBeyondSinglePrecisionIsAnErrorNotAThrow) {
  // The largest float is about 3.4e38, so 1e39 cannot be stored.
  Result<Json> parsed = JsonFromText(R"({"a": 1e39})");
  EXPECT_FALSE(parsed);
  EXPECT_FALSE(parsed.Message().empty());
}

}  // namespace hs

namespace hs {
namespace {

TEST(JsonFromText, ErrorsNameTheLineAndColumnWithAShortEscapedExcerpt) {
  // A 900 KB string that breaks on line 2: the message must not quote it.
  const std::string text = "{\n  \"Version\": \"" + std::string(900000, 'a') + "\x01\"}";
  JsonTextError where;
  const Result<Json> parsed = JsonFromText(text, &where);
  ASSERT_FALSE(parsed);
  EXPECT_LT(parsed.Message().size(), 300u) << parsed.Message().substr(0, 400);
  // Fourteen characters precede the run of 900000, which makes the control character the 900015th
  // on its line. The reported column is the one after it.
  EXPECT_TRUE(parsed.Message().starts_with("line 2, column 900016: ")) << parsed.Message();
  EXPECT_NE(parsed.Message().find("aaaa\\x01\")"), std::string::npos) << parsed.Message();
  EXPECT_FALSE(where.numberOverflow);

  const std::string overflow = "{\"a\": [1,\n -1e39]}";
  // The same error record is passed again, so a failing call must overwrite what the previous one
  // left.
  ASSERT_FALSE(JsonFromText(overflow, &where));
  EXPECT_TRUE(where.numberOverflow);
  // The offset points just past the offending number, so stepping back by its length finds its
  // start.
  EXPECT_EQ(overflow.substr(where.offset - where.tokenBytes, where.tokenBytes), "-1e39");
}

}  // namespace
}  // namespace hs
