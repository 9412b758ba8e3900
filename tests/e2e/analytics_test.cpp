// Analytics end to end, through the real binary and the bot's runs: a child's session sends
// nothing at all, neither to the file nor to the trace; an older player's events appear once
// per moment, in order, in the trace and in the data folder's analytics.jsonl alike.
//
// The test binary is a debug build, whose age range is the debug one (privacy.debugAgeRangeType),
// so each range is played by setting that; the saved range of a publish build goes through the
// same controller (tests/marketing).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game_run.hpp"
#include "platform/posix/analytics_file.hpp"

namespace hs::e2e {
namespace {

struct Session {
  GameRun run;
  std::vector<std::string> traced;  // "frame name"
  std::vector<std::string> filed;   // names
  bool fileExists = false;
};

Session PlayAs(const std::string& range) {
  testing::TempFolder folder;
  Session s;
  s.run = RunGame(folder, {"--headless", "--frames", "5000", "--seed", "7", "--bot",
                           "--trace-every", "600", "--set", "privacy.debugAgeRangeType=" + range});
  for (const Json& e : s.run.Events("analytics")) {
    s.traced.push_back(std::to_string(e["frame"].get<int>()) + " " + e["name"].get<std::string>());
  }
  const std::string file = folder.Path() + "/data/" + std::string(AnalyticsFile::kFileName);
  s.fileExists = std::filesystem::exists(file);
  for (const AnalyticsFileEvent& e : ReadAnalyticsEvents(ReadWhole(file))) s.filed.push_back(e.name);
  return s;
}

// The moments a run's screens mark: each push of the HUD, the continue offer and the
// game-over screen, as "frame name" of the event each raises.
std::vector<std::string> ScreenMoments(const GameRun& run) {
  std::vector<std::string> moments;
  for (const Json& e : run.Events("screen")) {
    if (e["action"] != "push") continue;
    const std::string type = e["type"].get<std::string>();
    if (type == "Game" || type == "GameContinue" || type == "GameOver") {
      moments.push_back(std::to_string(e["frame"].get<int>()) + " UI" + type);
    }
  }
  return moments;
}

TEST(Analytics, AChildsSessionSendsNothingAnywhere) {
  const Session s = PlayAs("YoungerThanThirteen");
  ASSERT_EQ(s.run.exitCode, 0) << s.run.err;
  EXPECT_GE(s.run.summary["game_overs"].get<int>(), 2) << "menus and runs were played";
  EXPECT_EQ(s.traced, std::vector<std::string>{});
  EXPECT_FALSE(s.fileExists) << "not even an empty file";
}

TEST(Analytics, NothingIsSentBeforeTheAgeIsKnown) {
  const Session s = PlayAs("None");
  ASSERT_EQ(s.run.exitCode, 0) << s.run.err;
  EXPECT_EQ(s.traced, std::vector<std::string>{});
  EXPECT_FALSE(s.fileExists);
}

TEST(Analytics, OlderPlayersEventsAppearOncePerMomentInOrder) {
  for (const char* range : {"ThirteenToSeventeen", "EighteenAndOlder"}) {
    SCOPED_TRACE(range);
    const Session s = PlayAs(range);
    ASSERT_EQ(s.run.exitCode, 0) << s.run.err;
    const std::vector<std::string> moments = ScreenMoments(s.run);
    ASSERT_GE(moments.size(), 5u);
    std::vector<std::string> screenEvents;  // the traced events the screens raise
    std::vector<std::string> names;
    for (const std::string& e : s.traced) {
      const std::string name = e.substr(e.find(' ') + 1);
      names.push_back(name);
      if (name != "UIGameContinueYes") screenEvents.push_back(e);
    }
    EXPECT_EQ(screenEvents, moments);
    EXPECT_EQ(s.filed, names) << "the file holds what the trace shows, in the same order";
  }
}

}  // namespace
}  // namespace hs::e2e
