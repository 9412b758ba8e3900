// The menus through the real binary, read back from its trace: the whole loop from the main menu
// through a run and home again, the window's close button, and the bot's runs from the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game_run.hpp"

namespace hs::e2e {
namespace {

// The stream is a temporary, so the file is flushed and closed when the statement ends, before
// RunGame starts the binary that reads it.
void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// `action` must be a finished JSON member, as it is spliced in unchanged: with frame 400 and
// "quit": true the line is {"frame": 400, "quit": true}. The newline lets several calls be joined
// with + into one script.
std::string Line(int frame, const std::string& action) {
  return "{\"frame\": " + std::to_string(frame) + ", " + action + "}\n";
}

// The path goes between quotes without escaping, so it must hold no quote or backslash.
std::string Click(int frame, const std::string& path) {
  return Line(frame, "\"click\": \"" + path + "\"");
}

// "<frame> push|pop <type>" for every screen event.
std::vector<std::string> ScreenEvents(const GameRun& run) {
  std::vector<std::string> out;
  for (const Json& e : run.Events("screen")) {
    out.push_back(std::to_string(e["frame"].get<int>()) + " " + e["action"].get<std::string>() +
                  " " + e["type"].get<std::string>());
  }
  return out;
}

// Counts only a successful save of GameData.dat in exactly this frame; one a frame later does not
// match.
bool SavedIn(const GameRun& run, int frame) {
  for (const Json& e : run.Events("save")) {
    if (e["frame"] == frame && e["file"] == "GameData.dat" && e["ok"] == true) return true;
  }
  return false;
}

// Gives 0 for a screen that was never pushed, so a check such as offer > kResume fails for a
// missing screen too.
int FirstPush(const GameRun& run, const std::string& screen) {
  for (const Json& e : run.Events("screen")) {
    if (e["action"] == "push" && e["type"] == screen) return e["frame"].get<int>();
  }
  return 0;
}

// Play, pause a second into live play, resume, then stand still until the zombies win.
constexpr int kPlay = 260;
constexpr int kPause = 420;
constexpr int kResume = 480;
// Both runs of the loop test begin with these same lines, in rising frame order, so that with one
// seed they play alike up to the continue offer.
std::string Opening() {
  return Click(kPlay, "MainMenuPlay") + Click(kPause, "UIGame/Content/Pause") +
         Click(kResume, "PauseResume");
}

TEST(Menus, TheWholeLoopFromTheMainMenuThroughARunAndHomeAgain) {
  testing::TempFolder folder;
  const std::string script = folder.Path() + "/script.jsonl";
  // Where the continue offer comes up after this opening, found by a run with the opening alone.
  WriteFile(script, Opening());
  const GameRun first = RunGame(folder, {"--headless", "--frames", "2000", "--seed", "4",
                                         "--script", script});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const int offer = FirstPush(first, "GameContinue");
  ASSERT_GT(offer, kResume) << "standing still, the player is worn down";

  // At 60 frames per second 0.7 s is 42 frames, so waiting 60 leaves 18 to spare.
  const int no = offer + 60;  // the "No" button shows after 0.7 s
  const int home = no + 60;
  WriteFile(script, Opening() + Click(no, "UIGameContinue/Content/Panel/No") +
                        Click(home, "UIGameOver/Content/Panel/Home"));
  // Thirty frames past Home keep the reopened main menu and its save inside the trace.
  const GameRun run = RunGame(folder, {"--headless", "--frames", std::to_string(home + 30),
                                       "--seed", "4", "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string p = std::to_string(kPlay), s = std::to_string(kPause),
                    r = std::to_string(kResume), o = std::to_string(offer),
                    n = std::to_string(no), h = std::to_string(home);
  const std::vector<std::string> screens = ScreenEvents(run);
  ASSERT_GE(screens.size(), 2u);
  // Each click changes the screens in its own frame, pops before pushes. Game is not popped for
  // the pause, the offer or the game-over screen; it stays until Home pops GameOver and then Game.
  const std::vector<std::string> expected{
      p + " pop MainMenu",     p + " push Game",      s + " push Pause",
      r + " pop Pause",        o + " push GameContinue", n + " pop GameContinue",
      n + " push GameOver",    h + " pop GameOver",   h + " pop Game",
      h + " push MainMenu"};
  // The first two events belong to the launch; of these only the second is checked, below, with
  // its frame number cut off. The size check above keeps begin() + 2 and screens[1] in range.
  EXPECT_EQ(std::vector<std::string>(screens.begin() + 2, screens.end()), expected);
  EXPECT_EQ(screens[1].substr(screens[1].find(' ')), " push MainMenu") << "the opening screen";

  // Paused, game time stands; the main menu's displays are each saved.
  for (const Json& f : run.Frames()) {
    const int frame = f["frame"].get<int>();
    // Frames 420 and 480 are left out, since the pause starts and ends in them.
    if (frame > kPause && frame < kResume) {
      EXPECT_EQ(f["time_scale"], 0) << "frame " << frame;
    }
  }
  EXPECT_TRUE(SavedIn(run, FirstPush(run, "MainMenu")));
  EXPECT_TRUE(SavedIn(run, home));
  EXPECT_EQ(run.summary["ui"], "MainMenu");
  EXPECT_EQ(run.summary["state"], "GameNotPlaying") << "home clears the run";
  EXPECT_EQ(run.summary["runs"], 1);
  EXPECT_EQ(run.summary["game_overs"], 1);
  EXPECT_EQ(run.summary["errors"], 0) << run.err;
}

TEST(Menus, TheWindowsCloseButtonSavesAndEndsTheGameInThatFrame) {
  testing::TempFolder folder;
  const std::string script = folder.Path() + "/script.jsonl";
  WriteFile(script, Click(kPlay, "MainMenuPlay") + Line(400, "\"quit\": true"));
  const GameRun run = RunGame(folder, {"--headless", "--frames", "1000", "--seed", "4",
                                       "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // 400 of the 1000 frames asked for: the quit frame is still counted, and no other follows it.
  EXPECT_EQ(run.summary["frames"], 400);
  EXPECT_TRUE(SavedIn(run, 400));
  EXPECT_EQ(run.summary["ui"], "Game") << "nothing was asked";
}

TEST(Menus, TheBotPlaysFromTheMainMenuAndGoesHomeBetweenRuns) {
  testing::TempFolder folder;
  const GameRun run = RunGame(folder, {"--headless", "--bot", "--frames", "7000", "--seed", "7",
                                       "--trace-every", "600"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::vector<std::string> menus;  // what follows each main menu
  const std::vector<Json> events = run.Events("screen");
  // Written as i + 2 < size() because the unsigned size() - 2 would wrap round for a list shorter
  // than two. A menu without two later events is skipped.
  for (std::size_t i = 0; i + 2 < events.size(); ++i) {
    if (events[i]["action"] == "push" && events[i]["type"] == "MainMenu") {
      menus.push_back(events[i + 1]["action"].get<std::string>() + " " +
                      events[i + 1]["type"].get<std::string>() + ", " +
                      events[i + 2]["action"].get<std::string>() + " " +
                      events[i + 2]["type"].get<std::string>());
    }
  }
  ASSERT_GE(menus.size(), 2u) << "the launch and at least one trip home";
  for (const std::string& next : menus) EXPECT_EQ(next, "pop MainMenu, push Game");
  EXPECT_GE(run.summary["runs"].get<int>(), 3);
  EXPECT_EQ(run.summary["errors"], 0) << run.err;
}

}  // namespace
}  // namespace hs::e2e
