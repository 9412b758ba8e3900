/*
 * Parses command lines given as argument lists and checks the options that come out, or the
 * message when a line is refused. The refused lines sit in a table that pairs the arguments with
 * text the message must contain. Only the parser runs; no game or window is started.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/launch_options.hpp"

namespace hs {
namespace {

Result<LaunchOptions> Parse(std::vector<std::string> args) { return ParseLaunchOptions(args); }

}  // namespace

TEST(LaunchOptions, ReadsEveryOptionItKnows) {
  // A repeated --set adds to the list instead of replacing it, and the order given is kept.
  Result<LaunchOptions> r = Parse({"--headless", "--frames", "120", "--dt", "0.02", "--seed", "7",
                                   "--data-dir", "/tmp/x", "--settings", "s.json", "--set",
                                   "a.b=1", "--set", "c=2", "--assets", "art"});
  ASSERT_TRUE(r) << r.Message();
  const LaunchOptions& o = r.Value();
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 120);
  EXPECT_DOUBLE_EQ(o.fixedStep, 0.02);
  EXPECT_EQ(o.seed, 7u);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.settingsFile, "s.json");
  EXPECT_EQ(o.assignments, (std::vector<std::string>{"a.b=1", "c=2"}));
  EXPECT_EQ(o.assetsDir, "art");
}

TEST(LaunchOptions, BadCommandLinesGiveOneClearMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string mentions;
  };
  // Some rows break a rule between options, not a single value: --headless and --screenshot each
  // need --frames, yet cannot go together. The 1e-300 step is positive but still below the lower
  // bound.
  const Case cases[] = {
      {{"--frames"}, "--frames needs a value"},
      {{"--headless", "--frames", "0"}, "at least 1"},
      {{"--headless", "--frames", "12x"}, "whole number"},
      {{"--headless"}, "needs --frames"},
      {{"--dt", "-1"}, "--dt"},
      {{"--dt", "1e-300"}, "from 0.0001 to 1"},
      {{"--seed", "-3"}, "--seed"},
      {{"--window", "10x10"}, "WIDTHxHEIGHT"},
      {{"--screenshot", "a.png"}, "needs --frames"},
      {{"--headless", "--frames", "2", "--screenshot", "a.png"}, "cannot go with --headless"},
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--data-dir", ""}, "non-empty"},
      {{"--trace-every", "0"}, "--trace-every needs a whole number of at least 1"},
      {{"--script"}, "--script needs a value"},
  };
  for (const Case& c : cases) {
    Result<LaunchOptions> r = Parse(c.args);
    // Stops at the first line wrongly accepted, since the next check reads an error message that
    // only a refusal gives.
    ASSERT_FALSE(r) << c.args[0];
    EXPECT_NE(r.Message().find(c.mentions), std::string::npos) << r.Message();
  }
}

TEST(LaunchOptions, TestingPortOptions) {
  Result<LaunchOptions> r = Parse({"--headless", "--frames", "9", "--script", "s.jsonl", "--trace",
                                   "t.jsonl", "--trace-every", "30", "--bot"});
  ASSERT_TRUE(r) << r.Message();
  EXPECT_EQ(r.Value().script, "s.jsonl");
  EXPECT_EQ(r.Value().trace, "t.jsonl");
  EXPECT_EQ(r.Value().traceEvery, 30);
  EXPECT_TRUE(r.Value().bot);
  // An empty command line is valid, and without --trace-every the interval is 1.
  EXPECT_EQ(Parse({}).Value().traceEvery, 1);
}

TEST(LaunchOptions, WindowSizeAndScreenshot) {
  Result<LaunchOptions> r = Parse({"--window", "2340x1080", "--screenshot", "shot.png",
                                   "--frames", "30", "--software"});
  ASSERT_TRUE(r) << r.Message();
  EXPECT_EQ(r.Value().windowWidth, 2340);
  EXPECT_EQ(r.Value().windowHeight, 1080);
  EXPECT_EQ(r.Value().screenshot, "shot.png");
  EXPECT_TRUE(r.Value().software);
}

}  // namespace hs
