// ResetGame inside the game's progression controllers: the mission chain starts over too.

#include <gtest/gtest.h>

#include "host/core/scene_object.hpp"
#include "progression/shop_look.hpp"
#include "progression_fixture.hpp"

namespace hs::test {
namespace {

// The record, the live controller and its catalogue entry are each moved off their starting
// values, because a reset of the record alone would leave the other two behind. No Step runs after
// ResetGame, so every check sees what the call itself did.
TEST(SaveResetGame, RestartsTheMissionChainAndSavesIt) {
  MemoryStorage storage;
  OpenSslCrypto crypto;
  ProgressionLaunch launch(storage, crypto, MakeMissions({5, 10, 15}, 2));
  launch.Step();
  launch.missionController->SetMission(MissionType::Mission2);
  // The same counter lives in two places, the catalogue entry and the record's array. Both are set
  // to 4 so that clearing only one of them fails the test.
  launch.Entry(MissionType::Mission2).CurrentCounter = 4;
  launch.Data().MissionCounterArray[1] = 4;
  launch.Data().MissionClaimedCounterArray[0] = 1;
  launch.Data().Coin = 90;

  launch.Data().ResetGame();
  EXPECT_EQ(launch.missionController->CurrentMissionType(), MissionType::Mission1);
  EXPECT_EQ(launch.Entry(MissionType::Mission2).CurrentCounter, 0);
  EXPECT_EQ(launch.Data().CurrentMissionType, MissionType::Mission1);
  EXPECT_EQ(launch.Data().MissionClaimedCounterArray[0], 0);
  EXPECT_EQ(launch.Data().Coin, 0);
  // The mission reset saved the record on its own.
  const auto saved = SaveGameCodec::ParseText(*storage.File("GameData.dat"));
  // Fatal on purpose: Value() below may only be read from a successful parse.
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved.Value().record.CurrentMissionType, MissionType::Mission1);
  EXPECT_EQ(saved.Value().record.MissionCounterArray[1], 0);
}

// Only the game's own record is tied to the controllers. A copy clears its own fields, but the
// running mission chain must stay where it was.
TEST(SaveResetGame, ARecordThatIsNotTheGamesLeavesTheMissionsAlone) {
  MemoryStorage storage;
  OpenSslCrypto crypto;
  ProgressionLaunch launch(storage, crypto, MakeMissions({5, 10, 15}, 2));
  launch.Step();
  launch.missionController->SetMission(MissionType::Mission2);
  // A copy by value, taken while Mission2 is current, so its return to Mission1 below is a real
  // change.
  SaveGameData copy = launch.Data();
  copy.ResetGame();
  EXPECT_EQ(copy.CurrentMissionType, MissionType::Mission1);
  EXPECT_EQ(launch.missionController->CurrentMissionType(), MissionType::Mission2);
}

// Stands in for the shop screen: counts the re-applications of the equipped look.
class CountingShopLook : public Component, public IShopLook {
 public:
  void Awake() override { IShopLook::Provide(); }
  void EquipShopItem() override { ++equips; }
  int equips = 0;
};

TEST(SaveResetGame, PutsTheFirstItemsLookBackThroughTheShopOnlyForTheGamesRecord) {
  MemoryStorage storage;
  OpenSslCrypto crypto;
  ProgressionLaunch launch(storage, crypto, MakeMissions({5, 10}, 1), {}, {}, MakeShopItems());
  // Added before the first Step, so its Awake has offered it as the shop look by the time a record
  // is reset.
  auto& look = launch.GetEngine().CreateObject("Shop").AddComponent<CountingShopLook>();
  launch.Step();
  launch.Data().OwnShopItemArray[4] = true;
  launch.Data().CurrentEquippedShopItem = 4;

  // The copy goes first because equips only ever counts up: 0 here, then exactly 1 after the
  // game's record is reset.
  SaveGameData copy = launch.Data();
  copy.ResetGame();
  EXPECT_EQ(look.equips, 0);

  launch.Data().ResetGame();
  EXPECT_EQ(launch.Data().CurrentEquippedShopItem, 0);
  EXPECT_FALSE(launch.Data().OwnShopItemArray[4]);
  EXPECT_EQ(look.equips, 1);
}

}  // namespace
}  // namespace hs::test
