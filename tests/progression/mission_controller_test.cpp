/*
 * Checks how missions are counted, completed, chained and restarted, mostly by adding score to a
 * launched game. An added score feeds the current mission; on reaching its target the counter is
 * cut to that target, the next mission becomes current, and counting stops for the rest of the
 * run. A new run therefore has to clear the completion flag and restart the current mission before
 * more score counts. Tests with two launches share one storage and show how the first frame
 * corrects a saved record.
 */
#include "progression/mission_controller.hpp"

#include <gtest/gtest.h>

#include "progression_fixture.hpp"

namespace hs::test {
namespace {

using Counter = MissionController::MissionCounterType;

class MissionControllerTest : public ProgressionTest {};

TEST_F(MissionControllerTest, ScoreMissionFollowsTheScoreCompletesAndFreezesTheRestOfTheRun) {
  ProgressionLaunch& game = Launch(MakeMissions({50, 60, 70}, 3));
  game.Step();
  MissionController& missions = *game.missionController;
  ASSERT_EQ(missions.CurrentMissionType(), MissionType::Mission1);

  for (int kill = 1; kill <= 49; ++kill) {
    game.game->AddScore(1, 0.0f);
    // The count is kept twice, in the catalogue entry and in the save record's array, and each
    // update must change both.
    ASSERT_EQ(game.Entry(MissionType::Mission1).CurrentCounter, kill);
    ASSERT_EQ(game.StoredCounter(MissionType::Mission1), kill);
  }
  EXPECT_EQ(SavedRecord().MissionCounterArray[0], 49) << "every accepted update is saved";
  EXPECT_FALSE(missions.MissionCompleteDuringGameplay());

  game.game->AddScore(1, 0.0f);  // score 50: done; Mission2 is next in the same group list
  EXPECT_TRUE(missions.MissionCompleteDuringGameplay());
  EXPECT_EQ(missions.CurrentMissionType(), MissionType::Mission2);
  // This compares addresses: the current data must be the catalogue's own entry and not a copy, or
  // later counter changes would not show in it.
  EXPECT_EQ(missions.CurrentMissionData(), &game.Entry(MissionType::Mission2));
  EXPECT_EQ(game.Entry(MissionType::Mission1).CurrentCounter, 50);
  EXPECT_EQ(game.Entry(MissionType::Mission2).CurrentCounter, 0);

  // Without the freeze Mission2 would pick up these points, and its counter would no longer be 0.
  for (int kill = 0; kill < 30; ++kill) game.game->AddScore(1, 0.0f);
  EXPECT_EQ(game.Data().Score, 80);
  EXPECT_EQ(game.Entry(MissionType::Mission2).CurrentCounter, 0) << "one completion per run";
  EXPECT_EQ(game.StoredCounter(MissionType::Mission2), 0);
  const SaveGameData saved = SavedRecord();
  EXPECT_EQ(saved.CurrentMissionType, MissionType::Mission2);
  EXPECT_EQ(saved.MissionCounterArray[0], 50);
}

TEST_F(MissionControllerTest, RunStartRestartsTheCurrentMissionOfTheResetGroupOnly) {
  MissionAsset catalogue = MakeMissions({50, 60, 70}, 3);
  catalogue.ResetMissionGroupOnGameplayList = {MissionType::Mission1};  // Mission2 keeps counting
  ProgressionLaunch& game = Launch(std::move(catalogue));
  game.Step();
  MissionController& missions = *game.missionController;

  // The 12 points are below the target of 50, so Mission1 is still current when the run restarts,
  // and both copies of its counter go back to 0.
  game.game->AddScore(12, 0.0f);
  missions.ResetCurrentMissionCheckOnGameplay();
  EXPECT_EQ(game.Entry(MissionType::Mission1).CurrentCounter, 0);
  EXPECT_EQ(game.StoredCounter(MissionType::Mission1), 0);

  // Mission2 has to be made current first, because updates for another mission are ignored. It is
  // not in the reset list, so its 12 survives the restart.
  missions.SetMission(MissionType::Mission2);
  missions.UpdateMissionCounter(MissionType::Mission2, 12, Counter::SetToCounter);
  missions.ResetCurrentMissionCheckOnGameplay();
  EXPECT_EQ(game.Entry(MissionType::Mission2).CurrentCounter, 12);
}

TEST_F(MissionControllerTest, NextRunCountsTheNewCurrentMissionFromZero) {
  ProgressionLaunch& game = Launch(MakeMissions({5, 10, 15}, 3));
  game.Step();
  MissionController& missions = *game.missionController;
  game.game->AddScore(7, 0.0f);  // completes Mission1 in one go (7 >= 5, cut to 5)
  ASSERT_EQ(missions.CurrentMissionType(), MissionType::Mission2);
  EXPECT_EQ(game.StoredCounter(MissionType::Mission1), 5);

  // What the world and the HUD do when the next run starts.
  game.game->SetScore(0, 0.0f);
  // Clearing the flag lets missions count again after the completion in the last run. Without it
  // the 3 points added below would be ignored and Mission2 would stay at 0.
  missions.ResetMissionCompleteDuringGameplay();
  missions.ResetCurrentMissionCheckOnGameplay();
  EXPECT_EQ(game.Entry(MissionType::Mission2).CurrentCounter, 0) << "SetScore feeds no mission";
  game.game->AddScore(3, 0.0f);
  EXPECT_EQ(game.Entry(MissionType::Mission2).CurrentCounter, 3);
}

TEST_F(MissionControllerTest, SavedCounterAboveTheTargetIsCutOnTheFirstFrameAndTheChainAdvances) {
  {
    ProgressionLaunch& first = Launch(MakeMissions({50, 60, 70}, 3));
    first.Step();
    // The value is written straight into the record, past the update that would cut it to 50. The
    // controller then saves it itself, so the next launch does not take the file for an edited
    // one.
    first.Data().MissionCounterArray[0] = 70;
    first.save->SaveGame();
  }
  // This launch destroys the game that first referred to, which is why that reference is confined
  // to the block above.
  ProgressionLaunch& game = Launch(MakeMissions({50, 60, 70}, 3));
  ASSERT_FALSE(game.save->Hacked());
  ASSERT_EQ(game.StoredCounter(MissionType::Mission1), 70) << "the file keeps what was saved";
  // Until this frame the record still holds 70. Start-up then cuts it to 50, makes Mission2
  // current and saves both changes.
  game.Step();
  EXPECT_EQ(game.StoredCounter(MissionType::Mission1), 50);
  EXPECT_EQ(game.Entry(MissionType::Mission1).CurrentCounter, 50);
  EXPECT_EQ(game.missionController->CurrentMissionType(), MissionType::Mission2);
  const SaveGameData saved = SavedRecord();
  EXPECT_EQ(saved.MissionCounterArray[0], 50);
  EXPECT_EQ(saved.CurrentMissionType, MissionType::Mission2);
}

TEST_F(MissionControllerTest, AddingPastTheTargetStoresTheTargetWithinTheSameUpdate) {
  ProgressionLaunch& game = Launch(MakeMissions({50, 60}, 2));
  game.Step();
  MissionController& missions = *game.missionController;
  missions.UpdateMissionCounter(MissionType::Mission1, 48, Counter::AddToCounter);
  // 48 + 3 = 51 passes the target, and by the time the call returns the stored counter is 50 and
  // the mission has changed.
  missions.UpdateMissionCounter(MissionType::Mission1, 3, Counter::AddToCounter);
  EXPECT_EQ(game.StoredCounter(MissionType::Mission1), 50);
  EXPECT_EQ(game.Entry(MissionType::Mission1).CurrentCounter, 50);
  EXPECT_EQ(missions.CurrentMissionType(), MissionType::Mission2);
}

TEST_F(MissionControllerTest, CallsForOtherMissionsAndHugeSumsChangeNothingUnsafe) {
  ProgressionLaunch& game = Launch(MakeMissions({1000, 60}, 2));
  game.Step();
  MissionController& missions = *game.missionController;
  // Mission2 has an entry but is not the current mission, and Mission9 has no entry at all. Both
  // updates are ignored, and their slots in the saved array stay at 0.
  missions.UpdateMissionCounter(MissionType::Mission2, 5, Counter::SetToCounter);
  missions.UpdateMissionCounter(MissionType::Mission9, 5, Counter::SetToCounter);
  EXPECT_EQ(game.StoredCounter(MissionType::Mission2), 0);
  EXPECT_EQ(game.StoredCounter(MissionType::Mission9), 0);

  // From 0 this gives a value one above INT32_MIN. Taking away 100 more would wrap to a huge
  // positive number, which would pass the target of 1000 and complete the mission.
  missions.UpdateMissionCounter(MissionType::Mission1, -2147483647, Counter::AddToCounter);
  missions.UpdateMissionCounter(MissionType::Mission1, -100, Counter::AddToCounter);
  EXPECT_EQ(game.StoredCounter(MissionType::Mission1), INT32_MIN) << "saturates, never wraps";
  EXPECT_EQ(missions.CurrentMissionType(), MissionType::Mission1);
}

TEST_F(MissionControllerTest, LastMissionCompleteMovesOntoTheSpareEntryAndNothingCountsAnyMore) {
  ProgressionLaunch& game = Launch(MakeMissions({5, 5, 5, 5}, 3));  // Mission4 is the spare
  game.Step();
  MissionController& missions = *game.missionController;
  // One run completes at most one mission, so three runs are needed to finish Mission1 to
  // Mission3. Each pass first does what a run start does, then scores the 5 points that complete
  // the current mission.
  for (int run = 0; run < 3; ++run) {
    game.game->SetScore(0, 0.0f);
    missions.ResetMissionCompleteDuringGameplay();
    missions.ResetCurrentMissionCheckOnGameplay();
    game.game->AddScore(5, 0.0f);
  }
  EXPECT_EQ(missions.CurrentMissionType(), MissionType::Mission4);
  EXPECT_TRUE(missions.AllMissionsComplete());

  // A fourth run starts in the same way, and 5 points would meet Mission4's target. It lies after
  // LastMissionType, so nothing is counted and the completion flag stays clear.
  game.game->SetScore(0, 0.0f);
  missions.ResetMissionCompleteDuringGameplay();
  missions.ResetCurrentMissionCheckOnGameplay();
  game.game->AddScore(5, 0.0f);
  EXPECT_EQ(game.StoredCounter(MissionType::Mission4), 0) << "after LastMissionType";
  EXPECT_FALSE(missions.MissionCompleteDuringGameplay());
}

TEST_F(MissionControllerTest, CompletedLastMissionWithoutSpareKeepsItsFullCounterAtRunStart) {
  ProgressionLaunch& game = Launch(MakeMissions({5, 5}, 2));  // no entry after Mission2
  game.Step();
  MissionController& missions = *game.missionController;
  // The first run completes Mission1 and the second completes Mission2. The score is set to 0
  // after the mission resets this time, which makes no difference because SetScore does not touch
  // missions.
  game.game->AddScore(5, 0.0f);
  missions.ResetMissionCompleteDuringGameplay();
  missions.ResetCurrentMissionCheckOnGameplay();
  game.game->SetScore(0, 0.0f);
  game.game->AddScore(5, 0.0f);
  ASSERT_EQ(missions.CurrentMissionType(), MissionType::Mission2) << "the chain stays on it";
  EXPECT_TRUE(missions.AllMissionsComplete());

  // Mission2 is in the reset group, so a run start would normally put it back to 0. Being complete
  // with no entry after it, it keeps its 5, and the extra point does not raise it to 6.
  missions.ResetMissionCompleteDuringGameplay();
  missions.ResetCurrentMissionCheckOnGameplay();
  EXPECT_EQ(game.Entry(MissionType::Mission2).CurrentCounter, 5);
  game.game->AddScore(1, 0.0f);
  EXPECT_EQ(game.StoredCounter(MissionType::Mission2), 5);
}

TEST_F(MissionControllerTest, UnclaimedLooksOnlyAtMissionsBeforeTheCurrentOne) {
  ProgressionLaunch& game = Launch(MakeMissions({5, 5, 5, 5}, 4));
  game.Step();
  MissionController& missions = *game.missionController;
  EXPECT_FALSE(missions.IsMissionUnclaimed());
  // The jump to Mission3 leaves the counters of Mission1 and Mission2 at 0, yet both count as
  // passed because they come earlier. With only Mission1 claimed, Mission2 still makes the answer
  // true.
  missions.SetMission(MissionType::Mission3);
  game.Data().MissionClaimedCounterArray[0] = 1;
  EXPECT_TRUE(missions.IsMissionUnclaimed());
  game.Data().MissionClaimedCounterArray[1] = 1;
  game.Data().MissionCounterArray[2] = 5;  // the current one is complete
  EXPECT_FALSE(missions.IsMissionUnclaimed()) << "the current one is not considered";
}

TEST_F(MissionControllerTest, ResetStartsOverAtTheFirstMissionAndSaves) {
  ProgressionLaunch& game = Launch(MakeMissions({5, 5, 5}, 3));
  game.Step();
  MissionController& missions = *game.missionController;
  // Completing Mission1 moves on to Mission2, so the reset has to undo the current mission, the
  // counter and the claim set below.
  game.game->AddScore(5, 0.0f);
  game.Data().MissionClaimedCounterArray[0] = 1;
  missions.ResetAllMissionsAndStartAtFirstMission();
  EXPECT_EQ(missions.CurrentMissionType(), MissionType::Mission1);
  EXPECT_EQ(missions.CurrentMissionData(), &game.Entry(MissionType::Mission1));
  EXPECT_EQ(game.Entry(MissionType::Mission1).CurrentCounter, 0);
  const SaveGameData saved = SavedRecord();
  EXPECT_EQ(saved.CurrentMissionType, MissionType::Mission1);
  EXPECT_EQ(saved.MissionCounterArray[0], 0);
  EXPECT_EQ(saved.MissionClaimedCounterArray[0], 0);
}

TEST_F(MissionControllerTest, SavedMissionBeyondTheCatalogueContinuesAtItsLastEntry) {
  {
    ProgressionLaunch& first = Launch(MakeMissions({5, 5, 5}, 2));
    first.Step();
    // Mission40 is a valid type but has no entry in this catalogue of three.
    first.Data().CurrentMissionType = MissionType::Mission40;
    first.save->SaveGame();
  }
  ProgressionLaunch& game = Launch(MakeMissions({5, 5, 5}, 2));
  game.Step();
  // The last entry is Mission3, the spare after LastMissionType. The game thus keeps a current
  // mission with data behind it, and all missions count as complete.
  EXPECT_EQ(game.missionController->CurrentMissionType(), MissionType::Mission3);
  ASSERT_NE(game.missionController->CurrentMissionData(), nullptr);
  EXPECT_TRUE(game.missionController->AllMissionsComplete());
}

}  // namespace
}  // namespace hs::test
