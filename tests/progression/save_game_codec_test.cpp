#include "progression/save_game_codec.hpp"

#include <gtest/gtest.h>

#include <string>

namespace hs {
namespace {

TEST(SaveGameCodec, TextOfAFullRecordReadsBackUnchanged) {
  SaveGameData r;
  r.Version = "2.0.1";
  r.Score = 14;
  r.HighScore = 250;
  r.GamePlayCounter = 9;
  r.GameOverScoreList = {14, 250, 3};
  r.AlphaModifier = -0.1f;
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
  r.MissionCounterArray[49] = -3;
  r.MissionClaimedCounterArray[0] = 1;
  r.AdsDelayCounter = 0;
  r.AdsTemporarilyDisabled = true;
  r.AdsTemporarilyDisabledTimeLeft = "01/02/2027 11:59:59 PM";
  r.HashOfContents = std::string(64, 'a');

  const auto parsed = SaveGameCodec::ParseText(SaveGameCodec::ToText(r));
  ASSERT_TRUE(parsed) << parsed.Message();
  EXPECT_EQ(parsed.Value().record, r);
  EXPECT_TRUE(parsed.Value().hasHashOfContents);
  EXPECT_TRUE(parsed.Value().repairs.empty());
}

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
  expected.GameOverScoreList = {1, 4};
  expected.OwnShopItemArray[0] = false;
  expected.OwnShopItemArray[1] = true;
  expected.SoundEffectsVolume = 0.0f;
  EXPECT_EQ(r, expected);
  EXPECT_FALSE(parsed.Value().hasHashOfContents);
}

TEST(SaveGameCodec, NonObjectsAreRefused) {
  for (const char* text : {"", "[]", "12", "\"text\"", "{\"Coin\": 1,}", "{} {}"}) {
    EXPECT_FALSE(SaveGameCodec::ParseText(text)) << text;
  }
}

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
