// The shipped mission chain played through with the real catalogue.

#include <gtest/gtest.h>

#include <string>

#include "progression_fixture.hpp"

namespace hs::test {
namespace {

MissionAsset ShippedMissions() {
  auto loaded = AssetCatalogue::LoadFolder(std::string(HS_SOURCE_DIR) + "/assets/data");
  EXPECT_TRUE(loaded) << loaded.Message();
  return loaded ? std::move(loaded).Value().Missions : MissionAsset{};
}

class ShippedMissionChain : public ProgressionTest {};

// One run as the world and the HUD drive it: score 0, flag cleared, reset check, then kills.
void PlayRun(ProgressionLaunch& game, int kills) {
  game.game->SetScore(0, 0.0f);
  game.missionController->ResetMissionCompleteDuringGameplay();
  game.missionController->ResetCurrentMissionCheckOnGameplay();
  for (int i = 0; i < kills; ++i) game.game->AddScore(1, 0.0f);
}

TEST_F(ShippedMissionChain, EachRunThatReachesTheTargetCompletesOneMissionUntilAllAreDone) {
  ProgressionLaunch& game = Launch(ShippedMissions());
  game.Step();
  MissionController& missions = *game.missionController;
  ASSERT_EQ(missions.LastMissionType(), MissionType::Mission20);

  PlayRun(game, 4);
  EXPECT_EQ(missions.CurrentMissionType(), MissionType::Mission1) << "4 of 5 is not enough";
  for (int m = 0; m < 20; ++m) {
    const MissionType type = *MissionTypeFromIndex(m);
    ASSERT_EQ(missions.CurrentMissionType(), type);
    PlayRun(game, 300);  // far past every target: still one mission per run
    EXPECT_TRUE(missions.MissionCompleteDuringGameplay()) << m;
    EXPECT_EQ(game.Entry(type).CurrentCounter, game.Entry(type).MaxCounter) << m;
  }
  EXPECT_EQ(missions.CurrentMissionType(), MissionType::Mission21);
  EXPECT_TRUE(missions.AllMissionsComplete());
  EXPECT_TRUE(missions.IsMissionUnclaimed());

  PlayRun(game, 300);
  EXPECT_FALSE(missions.MissionCompleteDuringGameplay());
  EXPECT_EQ(game.StoredCounter(MissionType::Mission21), 0);
  EXPECT_EQ(SavedRecord().CurrentMissionType, MissionType::Mission21);
}

}  // namespace
}  // namespace hs::test
