/*
 * Writes a trace to a temporary folder with a real headless engine, then reads it back line by
 * line as JSON. The calls follow the order the writer expects: Open, then BeginFrame, events and
 * EndFrame for each frame, then Close. Events are written in whichever frame they happen, while
 * frame lines follow the interval given to Open.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/game_probe.hpp"
#include "testing/trace_writer.hpp"
#include "host/core/headless_runner.hpp"
#include "support/temp_folder.hpp"
#include "util/json.hpp"

namespace hs {
namespace {

// A line that does not parse fails the test but is left out, so the others can still be compared.
// A file that cannot be opened gives an empty list.
std::vector<Json> ReadLines(const std::string& path) {
  std::vector<Json> lines;
  std::ifstream in(path);
  for (std::string row; std::getline(in, row);) {
    Result<Json> j = JsonFromText(row);
    EXPECT_TRUE(j) << row;
    if (j) lines.push_back(j.Value());
  }
  return lines;
}

TEST(TraceWriter, EventsComeBeforeTheFrameLineOfTheirFrameAndFramesFollowEvery) {
  testing::TempFolder folder;
  const std::string path = folder.Path() + "/trace.jsonl";
  HeadlessRunner runner;
  GameProbe probe(runner.GetEngine());
  TraceWriter trace;
  // With an interval of 2, frames 2 and 4 get a line by themselves; frame 5 gets one through the
  // forced EndFrame below.
  ASSERT_TRUE(trace.Open(path, 2));
  // No frame has begun yet, so this event carries frame 0.
  trace.Log({.text = "before the first frame", .stack = {}, .kind = LogKind::Log});
  for (int frame = 1; frame <= 5; ++frame) {
    trace.BeginFrame(frame);
    runner.Step();
    // Frame 3 has no frame line of its own, which shows that events do not depend on one.
    if (frame == 3) {
      trace.Sound("coin_pickup", true);
      trace.Save("GameData.dat", 120, true);
      trace.Url("https://example.org/", false);
      trace.Log({.text = "oops \"x\"", .stack = "Zombie.Update ()", .kind = LogKind::Error});
    }
    trace.EndFrame(runner.GetEngine(), probe);
  }
  trace.EndFrame(runner.GetEngine(), probe, true);  // the last frame is always written ...
  trace.EndFrame(runner.GetEngine(), probe, true);  // ... once
  ASSERT_TRUE(trace.Close());

  const std::vector<Json> lines = ReadLines(path);
  // Reduces each line to "frame" or "frame:event", so one comparison covers order, presence and
  // duplicates.
  std::vector<std::string> shape;
  for (const Json& j : lines) {
    shape.push_back(std::to_string(j["frame"].get<int>()) +
                    (j.contains("event") ? ":" + j["event"].get<std::string>() : ""));
  }
  EXPECT_EQ(shape, (std::vector<std::string>{"0:log", "2", "3:sound", "3:save", "3:url", "3:log",
                                             "4", "5"}));
  // Guards the indexing below, as the EXPECT above does not stop the test.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[1]["time_scale"].get<float>(), 1.0f);
  // Two steps of 1/60 s have passed by the end of frame 2.
  EXPECT_FLOAT_EQ(lines[1]["t"].get<float>(), 2.0f / 60.0f);
  EXPECT_EQ(lines[3]["bytes"].get<int>(), 120);
  EXPECT_FALSE(lines[4]["ok"].get<bool>());
  EXPECT_EQ(lines[5]["level"].get<std::string>(), "error");
  EXPECT_EQ(lines[5]["text"].get<std::string>(), "oops \"x\"");
  EXPECT_EQ(lines[5]["stack"].get<std::string>(), "Zombie.Update ()");
  // No run world in this scene: its fields are left out rather than guessed.
  EXPECT_FALSE(lines[1].contains("state"));
  EXPECT_FALSE(lines[1].contains("zombies"));
}

TEST(TraceWriter, AnUnwritablePathIsAClearError) {
  TraceWriter trace;
  Status s = trace.Open("/nonexistent-folder/trace.jsonl", 1);
  ASSERT_FALSE(s);
  EXPECT_NE(s.Message().find("cannot write the trace /nonexistent-folder/trace.jsonl"),
            std::string::npos);
}

}  // namespace
}  // namespace hs
