// A run through the real binary, read back from its trace: start, game over and play again,
// the continue offer;
// the joystick; the difficulty ramp against the kills; the bridge spawner's schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "game_run.hpp"

namespace hs::e2e {
namespace {

// A null target state is spelled out as "null", since get<std::string>() throws on a JSON null.
std::vector<std::string> StateChanges(const GameRun& run) {
  std::vector<std::string> to;
  for (const Json& e : run.Events("state")) to.push_back(e["to"].is_null() ? "null" : e["to"].get<std::string>());
  return to;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The result points into `frames`, so the caller must keep that vector alive and unchanged. It is
// null for a frame with no line, which also happens when --trace-every thins the trace.
const Json* FrameLine(const std::vector<Json>& frames, int frame) {
  for (const Json& f : frames) {
    if (f["frame"] == frame) return &f;
  }
  return nullptr;
}

// The frame in which `screen` was first pushed, or 0.
int FirstPush(const GameRun& run, const std::string& screen) {
  for (const Json& e : run.Events("screen")) {
    if (e["action"] == "push" && e["type"] == screen) return e["frame"].get<int>();
  }
  return 0;
}

// Checks the summary's count and the traced log lines separately. With EXPECT each offending line
// is printed and the calling test goes on.
void NoErrorLines(const GameRun& run) {
  EXPECT_EQ(run.summary["errors"], 0) << run.err;
  for (const Json& log : run.Events("log")) {
    EXPECT_NE(log["level"], "error") << log.dump();
    EXPECT_NE(log["level"], "exception") << log.dump();
  }
}

// Play on the main menu once it has come up (the Game scene opens on it).
constexpr const char* kPlayLine = "{\"frame\": 260, \"click\": \"MainMenuPlay\"}\n";

// The frame the continue offer of the first run comes up in, found by a run with no input but
// Play: the scripts below are the same until then, so their runs reach it in the same frame.
int ContinueOfferFrame() {
  // ASSERT macros return without a value and so do not compile in a function returning int; hence
  // EXPECT here, while each caller asserts that the frame is above 0.
  testing::TempFolder folder;
  const std::string script = folder.Path() + "/play.jsonl";
  WriteFile(script, kPlayLine);
  GameRun run = RunGame(folder, {"--headless", "--frames", "1500", "--seed", "4", "--script",
                                 script});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const int frame = FirstPush(run, "GameContinue");
  EXPECT_GT(frame, 0) << "standing still, the player is worn down within 25 s";
  return frame;
}

TEST(Run, FromLaunchToGameOverAndPlayAgain) {
  const int offer = ContinueOfferFrame();
  ASSERT_GT(offer, 0);
  testing::TempFolder folder;
  const std::string script = folder.Path() + "/script.jsonl";
  const int decline = offer + 60;  // the "No" button shows after 0.7 s
  const int again = decline + 60;
  // The std::string around the first piece is needed: kPlayLine and the literal are both character
  // pointers, which + cannot join.
  WriteFile(script, kPlayLine + std::string("{\"frame\": ") + std::to_string(decline) +
                        ", \"click\": \"UIGameContinue/Content/Panel/No\"}\n"
                        "{\"frame\": " + std::to_string(again) +
                        ", \"click\": \"UIGameOver/Content/Panel/PlayAgain\"}\n");
  // 300 frames, 5 s, let the second run get through its start animation into GamePlaying before
  // the session ends.
  GameRun run = RunGame(folder, {"--headless", "--frames", std::to_string(again + 300), "--seed",
                                 "4", "--trace-every", "10", "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // Playing again goes from GameOver straight to the start animation, without passing through
  // GameNotPlaying.
  const std::vector<std::string> expected{"GameNotPlaying", "GameStartAnimation", "GamePlaying",
                                          "GameOver", "GameStartAnimation", "GamePlaying"};
  EXPECT_EQ(StateChanges(run), expected);
  std::vector<std::string> screens;
  for (const Json& e : run.Events("screen")) {
    screens.push_back(std::to_string(e["frame"].get<int>()) + " " + e["action"].get<std::string>() +
                      " " + e["type"].get<std::string>());
  }
  const std::string o = std::to_string(offer);
  const std::string d = std::to_string(decline);
  const std::string a = std::to_string(again);
  // Keeps end() - 5 below in range; the launch and Play events come before those five.
  ASSERT_GE(screens.size(), 7u);
  EXPECT_EQ(std::vector<std::string>(screens.end() - 5, screens.end()),
            (std::vector<std::string>{o + " push GameContinue", d + " pop GameContinue",
                                      d + " push GameOver", a + " pop GameOver",
                                      a + " push Game"}));

  // Starts at full health, so if no traced frame is in GamePlaying the value stays 150 and the
  // check below fails.
  float lowestHealth = 150.0f;
  for (const Json& f : run.Frames()) {
    if (f.value("state", "") == "GamePlaying") lowestHealth = std::fmin(lowestHealth, f["health"].get<float>());
  }
  EXPECT_LT(lowestHealth, 150.0f) << "the zombies hurt the player";
  int hits = 0;
  for (const Json& s : run.Events("sound")) hits += s["name"] == "PlayerHit" ? 1 : 0;
  EXPECT_GT(hits, 0);
  // The second run is still going when the session ends, so two runs give one game over.
  EXPECT_EQ(run.summary["runs"], 2);
  EXPECT_EQ(run.summary["game_overs"], 1);
  EXPECT_EQ(run.summary["ui"], "Game");
  EXPECT_GT(run.summary["saves"].get<int>(), 0);
  NoErrorLines(run);
}

TEST(Run, AContinueBringsThePlayerBackOnceThenTheRunEnds) {
  const int offer = ContinueOfferFrame();
  ASSERT_GT(offer, 0);
  testing::TempFolder folder;
  const std::string script = folder.Path() + "/script.jsonl";
  // Half a second is enough for Yes, although No shows only after 0.7 s.
  const int accept = offer + 30;
  WriteFile(script, kPlayLine + std::string("{\"frame\": ") + std::to_string(accept) +
                        ", \"click\": \"UIGameContinue/Content/Panel/Yes\"}\n");
  // 1500 frames give the revived player 25 s to be worn down a second time.
  GameRun run = RunGame(folder, {"--headless", "--frames", std::to_string(accept + 1500),
                                 "--seed", "4", "--trace-every", "10", "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> expected{"GameNotPlaying", "GameStartAnimation", "GamePlaying",
                                          "GameOver", "GameContinueAnimation",
                                          "GameContinuePlaying", "GameOver"};
  EXPECT_EQ(StateChanges(run), expected);
  int offers = 0;
  for (const Json& e : run.Events("screen")) offers += e["type"] == "GameContinue" && e["action"] == "push";
  EXPECT_EQ(offers, 1) << "one continue per run";
  // FirstPush gives 0 when the screen never came up, so this fails for a missing game-over screen
  // as well as for an early one.
  EXPECT_GT(FirstPush(run, "GameOver"), accept) << "the second death ends on the game-over screen";
  bool healed = false;
  // One traced frame at 150 is enough: only every tenth frame is in the trace, and health may drop
  // soon after the continue.
  for (const Json& f : run.Frames()) {
    healed = healed || (f.value("state", "") == "GameContinuePlaying" && f["health"] == 150);
  }
  EXPECT_TRUE(healed) << "the continue starts with full health";
  NoErrorLines(run);
}

TEST(Run, TheJoystickSteersThePlayer) {
  testing::TempFolder folder;
  GameRun run = RunGame(folder, {"--headless", "--frames", "480", "--seed", "4", "--script",
                                 E2eFile("stick_steers.jsonl")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Json> frames = run.Frames();
  // Frame 399 is the last before the stick moves the player, so 399 to 439 spans 40 frames, or 3.5
  // * 40 / 60 = 2.33 units.
  const Json* before = FrameLine(frames, 399);
  const Json* right = FrameLine(frames, 439);
  const Json* up = FrameLine(frames, 469);
  const Json* lifted = FrameLine(frames, 471);  // the lifting frame still sees the finger
  const Json* after = FrameLine(frames, 480);
  // FrameLine gives null for a missing frame, and all five pointers are dereferenced below.
  ASSERT_TRUE(before && right && up && lifted && after);
  ASSERT_EQ((*before)["state"], "GamePlaying") << "the script expects live play from frame 400";
  const float x0 = (*before)["player"][0].get<float>();
  const float y0 = (*before)["player"][1].get<float>();
  // 40 frames at full speed (3.5 units per second).
  EXPECT_NEAR((*right)["player"][0].get<float>() - x0, 3.5f * 40.0f / 60.0f, 0.01f);
  // Steering right must not drift: y has to be the same, not merely close to 40 frames earlier.
  EXPECT_FLOAT_EQ((*right)["player"][1].get<float>(), y0);
  EXPECT_EQ((*right)["facing"], "Right");
  EXPECT_GT((*up)["player"][1].get<float>(), (*right)["player"][1].get<float>());
  EXPECT_EQ((*up)["facing"], "Back");
  EXPECT_EQ((*after)["player"], (*lifted)["player"]) << "the lifted stick stops the player";
}

TEST(Run, AClickOnTheAttackButtonSwingsTheSword) {
  testing::TempFolder folder;
  GameRun run = RunGame(folder, {"--headless", "--frames", "401", "--seed", "4", "--script",
                                 E2eFile("click_attack.jsonl")});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<int> swipes;
  for (const Json& s : run.Events("sound")) {
    if (s["name"] == "PlayerSwordSwipe") swipes.push_back(s["frame"].get<int>());
  }
  // Comparing the whole list demands exactly one swipe, so a second sound or one in frame 401
  // fails too.
  EXPECT_EQ(swipes, std::vector<int>{400});
}

// The ramp: each kill counts a death; at level 6 nothing changes; at level 4 and 5 four deaths,
// below that `level` deaths, raise the level and start the count again.
void ApplyKill(int& level, int& deaths) {
  // The count still grows at level 6, where it is never reset.
  ++deaths;
  if (level >= 6) return;
  // At level 5 the first half decides, since four deaths come before five. From level 1 with no
  // deaths counted, 1 + 2 + 3 = 6 kills reach level 4, and 4 + 4 more reach level 6.
  if ((level >= 4 && deaths >= 4) || deaths >= level) {
    ++level;
    deaths = 0;
  }
}

// Each traced frame is predicted from the one before it, so the model restarts from the game's own
// numbers at every step and a mismatch names the frame where it arose.
TEST(Run, TheDifficultyRampFollowsTheKills) {
  testing::TempFolder folder;
  GameRun run = RunGame(folder, {"--headless", "--frames", "3600", "--seed", "8", "--bot"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  int kills = 0;
  int maxLevel = 0;
  const Json* last = nullptr;
  for (const Json& f : run.Frames()) {
    if (!f.contains("level")) continue;
    // Both frames must be in live play; a pair that spans a start or a game over is not compared,
    // as the score may not carry over.
    if (last != nullptr && f["state"] == "GamePlaying" && (*last)["state"] == "GamePlaying") {
      const int gained = f["score"].get<int>() - (*last)["score"].get<int>();
      int level = (*last)["level"].get<int>();
      int deaths = (*last)["deaths_since_level"].get<int>();
      // Several kills between two frames are applied one at a time, because the threshold moves.
      // From level 2 with 1 death, two kills give level 3 with 0 deaths, then level 3 with 1.
      for (int i = 0; i < gained; ++i) ApplyKill(level, deaths);
      EXPECT_EQ(f["level"], level) << "frame " << f["frame"];
      EXPECT_EQ(f["deaths_since_level"], deaths) << "frame " << f["frame"];
      kills += gained;
    }
    maxLevel = std::max(maxLevel, f["level"].get<int>());
    // The pointer is used only inside this loop, while the frames it points into are alive.
    last = &f;
  }
  // Six is what ApplyKill needs to climb from level 1 to level 4, the level asked for next.
  EXPECT_GE(kills, 6) << "the bot kills enough zombies to climb the ramp";
  EXPECT_GE(maxLevel, 4);
  NoErrorLines(run);
}

TEST(Run, TheBridgeSpawnerReleasesAZombieEveryFiveSecondsOfPlay) {
  testing::TempFolder folder;
  GameRun run = RunGame(folder, {"--headless", "--frames", "1500", "--seed", "8", "--bot"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // A released zombie starts on the bridge at (0, 3.5) and walks down it.
  std::vector<float> releases;  // run clock at each release, in the first run
  bool onBridgeBefore = false;
  for (const Json& f : run.Frames()) {
    // Frames before live play are skipped; once a release has been seen, leaving GamePlaying ends
    // the scan, so no gap is measured across two runs.
    if (f.value("state", "") != "GamePlaying") {
      if (!releases.empty()) break;
      continue;
    }
    bool onBridge = false;
    for (const Json& z : f["zombies"]) {
      // The limit of 3.3 sits a little below the starting height of 3.5, so a zombie counts only
      // for its first 0.2 units of walking and the spot is empty again before the next release.
      onBridge = onBridge || (std::fabs(z["x"].get<float>()) < 0.01f && z["y"].get<float>() > 3.3f);
    }
    // A zombie stays in this spot for several frames; only the change from empty to occupied is a
    // release.
    if (onBridge && !onBridgeBefore) releases.push_back(f["game_time"].get<float>());
    onBridgeBefore = onBridge;
  }
  ASSERT_GE(releases.size(), 2u);
  // Only the gaps are checked, not when the first release comes. The tolerance of 0.05 s is three
  // frames at 60 per second.
  for (std::size_t i = 1; i < releases.size(); ++i) {
    EXPECT_NEAR(releases[i] - releases[i - 1], 5.0f, 0.05f) << "release " << i;
  }
}

}  // namespace
}  // namespace hs::e2e
