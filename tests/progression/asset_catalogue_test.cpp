/*
 * Checks the shipped data folder against the values and files the game counts on, then feeds
 * broken JSON to the parsers to see that their errors name the culprit. The fixture loads the
 * folder afresh for each of its tests, so one bad data file fails all of them with the loader's
 * own message. The plain tests at the end don't use the fixture: they parse inline text or point
 * the loader at a missing folder.
 */
#include "progression/asset_catalogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>

#include "host/services/sprite.hpp"
#include "support/shipped_sprites.hpp"
#include "util/color_extension.hpp"

namespace hs {
namespace {

const std::string kDataFolder = std::string(HS_SOURCE_DIR) + "/assets/data";

class ShippedCatalogue : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = AssetCatalogue::LoadFolder(kDataFolder);
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against an empty
    // catalogue.
    ASSERT_TRUE(loaded) << loaded.Message();
    catalogue = std::move(loaded).Value();
  }
  AssetCatalogue catalogue;
};

TEST_F(ShippedCatalogue, TwentyScoreMissionsInBothGroupsWithASpareAfterTheLast) {
  const MissionAsset& m = catalogue.Missions;
  EXPECT_EQ(m.LastMissionType, MissionType::Mission20);
  const int targets[] = {5,  10, 15,  20,  25,  30,  40,  50,  60,  70,
                         80, 90, 100, 120, 140, 160, 180, 200, 225, 250};
  // Twenty missions in use and one spare, Mission21, which lies after LastMissionType and belongs
  // to neither group.
  ASSERT_EQ(m.MissionDictionary.size(), 21u);
  for (int i = 0; i < 20; ++i) {
    const MissionType type = static_cast<MissionType>(i);
    const MissionData* data = m.Find(type);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->MaxCounter, targets[i]);
    EXPECT_EQ(data->Content, "Score " + std::to_string(targets[i]) + " points in one run");
    EXPECT_EQ(data->RewardType, MissionData::MissionRewardType::Coin);
    EXPECT_EQ(data->RewardAmount, 10 + 5 * i);
    EXPECT_EQ(data->CurrentCounter, 0);
    EXPECT_EQ(m.ScoreMissionTypeGroupList[static_cast<std::size_t>(i)], type);
    EXPECT_EQ(m.ResetMissionGroupOnGameplayList[static_cast<std::size_t>(i)], type);
  }
  EXPECT_EQ(m.ScoreMissionTypeGroupList.size(), 20u);
  EXPECT_EQ(m.ResetMissionGroupOnGameplayList.size(), 20u);
  EXPECT_TRUE(m.Has(MissionType::Mission21));
}

TEST_F(ShippedCatalogue, FiftyShopItemsFromFreeUpwardsWithDistinctTitles) {
  const ShopItemAsset& shop = catalogue.ShopItems;
  std::set<std::string> titles;
  for (int i = 0; i < kShopItemCount; ++i) {
    const ShopItemData* item = shop.FindByIndex(i);
    ASSERT_NE(item, nullptr) << i;
    // The first item is free and the last costs 25 x 49 = 1225.
    EXPECT_EQ(item->Price, 25 * i);
    EXPECT_FALSE(item->Sprite.empty());
    EXPECT_EQ(item->HairColor.a, 1.0f);
    titles.insert(item->Title);
  }
  // The set drops repeats, so 50 entries mean that no two items share a title.
  EXPECT_EQ(titles.size(), 50u);
  EXPECT_EQ(shop.FindByIndex(50), nullptr);
  EXPECT_EQ(shop.FindByIndex(-1), nullptr);
}

std::string Squeezed(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Only spaces go, so "Dark Red" becomes "darkred". The cast to unsigned char is needed because
    // std::tolower is undefined for negative values, which plain char can hold.
    if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// Each item is a named colour, titled with that colour's name, and its picture is a lock of
// hair whose brightest shade is the colour itself.
TEST_F(ShippedCatalogue, EveryShopItemIsANamedColourTitledByNameWithASwatchInThatColour) {
  // The lookups below read the shared library, so the pictures have to be loaded first.
  testing::LoadShippedSprites();
  const SpriteLibrary& sprites = SpriteLibrary::Shared();
  std::set<std::string> colours;
  for (int i = 0; i < kShopItemCount; ++i) {
    const ShopItemData* item = catalogue.ShopItems.FindByIndex(i);
    ASSERT_NE(item, nullptr) << i;
    const auto& all = ColorExtension::All();
    // Comparing both names squeezed lets the title and the colour table differ in spaces and
    // capitals.
    const auto named = std::find_if(all.begin(), all.end(), [&](const NamedColor& c) {
      return Squeezed(c.name) == Squeezed(item->Title);
    });
    ASSERT_NE(named, all.end()) << item->Title << " is not a colour name";
    EXPECT_EQ(named->color, item->HairColor) << item->Title;
    // Stores the table's name and not the title, so two titles that match one table entry count
    // once and the final size check fails.
    colours.insert(std::string(named->name));

    const SpriteImage* swatch = sprites.Get(sprites.Find(item->Sprite));
    ASSERT_NE(swatch, nullptr) << item->Sprite;
    const std::string hex = ColorExtension::ColorToHex(item->HairColor);  // RRGGBBAA
    // Read as one base-16 number, RRGGBBAA has red in the top byte: opaque red is 0xFF0000FF. The
    // match covers alpha too, so a half-transparent pixel of the right shade does not count.
    const auto pixel = static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
    const bool showsColour = std::find(swatch->rgba.begin(), swatch->rgba.end(), pixel) !=
                             swatch->rgba.end();
    EXPECT_TRUE(showsColour) << item->Sprite << " holds no pixel of " << hex;
  }
  EXPECT_EQ(colours.size(), 50u);
}

TEST_F(ShippedCatalogue, EveryTrackAndEffectNamesASynthesisedSound) {
  const AudioAsset& audio = catalogue.Audio;
  const std::string audioFolder = std::string(HS_SOURCE_DIR) + "/assets/audio/";
  ASSERT_NE(audio.FindMusic(BackgroundMusicType::BackgroundMusic1), nullptr);
  EXPECT_EQ(audio.FindMusic(BackgroundMusicType::BackgroundMusic1)->Name, "BackgroundMusic1");
  // A clip's name doubles as its file name: tracks end in .song and effects in .sfx.
  for (const auto& [type, clip] : audio.BackgroundMusicDictionary) {
    EXPECT_TRUE(std::filesystem::exists(audioFolder + clip.Name + ".song")) << clip.Name;
  }
  // These three must sound the same each time, so their pitch range is the single point 1. The
  // other six need a true range, within 0.8 to 1.2.
  const std::set<SoundEffectType> interfaceSounds = {SoundEffectType::ButtonClick,
                                                     SoundEffectType::MissionComplete,
                                                     SoundEffectType::MissionClaim};
  ASSERT_EQ(audio.SoundEffectDictionary.size(), 9u);
  for (const auto& [type, effect] : audio.SoundEffectDictionary) {
    SCOPED_TRACE(effect.AudioClip.Name);
    EXPECT_TRUE(std::filesystem::exists(audioFolder + effect.AudioClip.Name + ".sfx"));
    EXPECT_GT(effect.Volume, 0.0f);
    EXPECT_LE(effect.Volume, 1.0f);
    if (interfaceSounds.contains(type)) {
      EXPECT_EQ(effect.PitchRange.Min, 1.0f);
      EXPECT_EQ(effect.PitchRange.Max, 1.0f);
    } else {
      EXPECT_LT(effect.PitchRange.Min, effect.PitchRange.Max);
      EXPECT_GE(effect.PitchRange.Min, 0.8f);
      EXPECT_LE(effect.PitchRange.Max, 1.2f);
    }
  }
}

TEST(AssetCatalogue, DesignerMistakesAreNamedWithFileAndEntry) {
  struct Case {
    const char* text;
    const char* expected;  // part of the message
  };
  // The entries are, in order: a last mission without data, a group naming a mission past the last
  // one, a misspelt member, and text cut off in the middle of an object.
  const Case missions[] = {
      {R"({"LastMissionType": "Mission2", "ScoreMissionTypeGroupList": [],
           "ResetMissionGroupOnGameplayList": [],
           "MissionDictionary": {"Mission1": {"MaxCounter": 5, "Content": "a",
                                              "RewardType": "Coin", "RewardAmount": 1}}})",
       "missions.json: MissionDictionary: no entry for Mission2"},
      {R"({"LastMissionType": "Mission1", "ScoreMissionTypeGroupList": ["Mission2"],
           "ResetMissionGroupOnGameplayList": [],
           "MissionDictionary": {"Mission1": {"MaxCounter": 5, "Content": "a",
                                              "RewardType": "Coin", "RewardAmount": 1}}})",
       "ScoreMissionTypeGroupList: Mission2 lies after LastMissionType"},
      {R"({"LastMissionType": "Mission1", "ScoreMissionTypeGroupList": [],
           "ResetMissionGroupOnGameplayList": [],
           "MissionDictionary": {"Mission1": {"MaxCount": 5, "Content": "a",
                                              "RewardType": "Gem", "RewardAmount": 1}}})",
       "Mission1: unknown member \"MaxCount\""},
      {"{\"LastMissionType\": ", "missions.json: not valid JSON"},
  };
  for (const Case& c : missions) {
    const auto parsed = AssetCatalogue::ParseMissions(c.text);
    ASSERT_FALSE(parsed) << c.text;
    EXPECT_NE(parsed.Message().find(c.expected), std::string::npos) << parsed.Message();
  }

  // Three mistakes in one text: a negative price, a colour that is not accepted and 49 absent
  // items. All must be in the message, so the parser may not stop at the first.
  const auto shop = AssetCatalogue::ParseShopItems(R"({"ShopItemDictionary": {
      "ShopItem1": {"Title": "A", "Sprite": "s", "Price": -1, "HairColor": "red"}}})");
  ASSERT_FALSE(shop);
  EXPECT_NE(shop.Message().find("ShopItem1: Price must be an integer >= 0"), std::string::npos);
  EXPECT_NE(shop.Message().find("ShopItem1: HairColor must be"), std::string::npos);
  EXPECT_NE(shop.Message().find("no entry for ShopItem50"), std::string::npos);

  // The pitch range runs backwards, 1.2 to 0.9, Thunder is unknown and the music is empty; again a
  // single message has to report all three.
  const auto audio = AssetCatalogue::ParseAudio(R"({"BackgroundMusicDictionary": {},
      "SoundEffectDictionary": {"ZombieHit": {"AudioClip": "ZombieHit", "PitchRange": [1.2, 0.9]},
                                "Thunder": {"AudioClip": "x"}}})");
  ASSERT_FALSE(audio);
  EXPECT_NE(audio.Message().find("ZombieHit: PitchRange must be"), std::string::npos);
  EXPECT_NE(audio.Message().find("Thunder: not a sound effect name"), std::string::npos);
  EXPECT_NE(audio.Message().find("no entry for BackgroundMusic1"), std::string::npos);
}

TEST(AssetCatalogue, AMissingFolderIsOneClearError) {
  const auto loaded = AssetCatalogue::LoadFolder("/nonexistent/data");
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.Message().find("cannot read /nonexistent/data/missions.json: it does not exist"),
            std::string::npos);
  // Naming the audio file as well shows that the loader goes on to the others after the first one
  // can't be read.
  EXPECT_NE(loaded.Message().find("audio.json"), std::string::npos);
}

}  // namespace
}  // namespace hs
