/*
 * Checks how TestScript::Parse turns text with one JSON object per line into a list of actions,
 * and which message it gives when a line is wrong. The first test reads a script with the
 * different kinds of action and looks at each resulting ScriptAction. The second feeds in faulty
 * scripts one by one, and the third covers a script with no actions.
 */
#include <gtest/gtest.h>

#include <string>

#include "testing/test_script.hpp"

namespace hs {
namespace {

TEST(TestScript, ReadsEveryActionInFrameOrder) {
  const char* text =
      "{\"frame\": 1, \"stick\": [0.5, -1]}\n"
      "{\"comment\": \"a line of its own\"}\n"
      "{\"frame\": 1, \"touch\": {\"id\": 2, \"phase\": \"began\", \"x\": 10, \"y\": 20.5}}\n"
      "{\"frame\": 3, \"mouse\": {\"x\": 1, \"y\": 2, \"button\": \"down\"}}\n"
      "{\"frame\": 4, \"click\": \"Canvas/UIGameOver/PlayAgain\", \"comment\": \"again\"}\n"
      "{\"frame\": 5, \"key\": \"Escape\"}\n"
      "{\"frame\": 5, \"key\": {\"name\": \"D\", \"action\": \"down\"}}\n"
      "{\"frame\": 6, \"pause\": true}\n"
      "{\"frame\": 7, \"network\": \"offline\"}\n"
      "{\"frame\": 8, \"stick\": null}\r\n"
      "{\"frame\": 9, \"quit\": true}\n";
  // One line ends in \r\n to show that Windows line ends are accepted.
  Result<TestScript> r = TestScript::Parse(text);
  ASSERT_TRUE(r) << r.Message();
  const auto& a = r.Value().Actions();
  // Eleven lines give ten actions, because the line with just a comment adds none. This is an
  // ASSERT since the checks below index up to a[9].
  ASSERT_EQ(a.size(), 10u);
  using Kind = ScriptAction::Kind;
  EXPECT_EQ(a[0].kind, Kind::Stick);
  EXPECT_FLOAT_EQ(a[0].stick.x, 0.5f);
  EXPECT_FLOAT_EQ(a[0].stick.y, -1.0f);
  EXPECT_EQ(a[1].kind, Kind::Touch);
  EXPECT_EQ(a[1].line, 3);
  EXPECT_EQ(a[1].touch.fingerId, 2);
  EXPECT_EQ(a[1].touch.phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(a[1].touch.y, 20.5f);
  EXPECT_EQ(a[2].mouse.action, MouseButtonAction::Down);
  EXPECT_EQ(a[3].kind, Kind::Click);
  EXPECT_EQ(a[3].path, "Canvas/UIGameOver/PlayAgain");
  EXPECT_EQ(a[4].key, KeyCode::Escape);
  // A key given as a plain string is a full press; the object form is needed for a separate down
  // or up.
  EXPECT_EQ(a[4].keyAction, ScriptAction::KeyAction::Press);
  EXPECT_EQ(a[5].key, KeyCode::D);
  EXPECT_EQ(a[5].keyAction, ScriptAction::KeyAction::Down);
  EXPECT_EQ(a[6].kind, Kind::Pause);
  EXPECT_TRUE(a[6].flag);
  EXPECT_EQ(a[7].kind, Kind::Network);
  // Pause and network share the flag field; for the network, false means offline.
  EXPECT_FALSE(a[7].flag);
  // A null stick becomes a kind of its own, so letting go differs from a stick held at [0, 0].
  EXPECT_EQ(a[8].kind, Kind::StickUp);
  EXPECT_EQ(a[9].kind, Kind::Quit);
  EXPECT_EQ(r.Value().LastFrame(), 9);
}

// Each text breaks one rule, and the message must contain the given fragment; the rest of the
// wording is free to change.
TEST(TestScript, ABadLineIsNamedWithWhatIsWrong) {
  struct Case {
    const char* text;
    const char* mentions;
  };
  // Some near misses are refused rather than repaired: 1.5 is not rounded, "1" is not read as a
  // number, and a misspelt field fails even beside a valid action. In the last case each line is
  // fine alone and the order is at fault. Equal frames are allowed, as the test above has two
  // actions in frame 1.
  const Case cases[] = {
      {"{\"frame\": 1, \"key\": \"Escape\"", "line 1: not JSON"},
      {"[1, 2]", "must be a JSON object"},
      {"{\"key\": \"Escape\"}", "needs \"frame\""},
      {"{\"frame\": 0, \"key\": \"Escape\"}", "frames count from 1"},
      {"{\"frame\": 1.5, \"key\": \"Escape\"}", "whole number"},
      {"{\"frame\": \"1\", \"key\": \"Escape\"}", "whole number"},
      {"{\"frame\": 1}", "needs an action"},
      {"{\"frame\": 1, \"key\": \"Escape\", \"pause\": true}", "one action per line"},
      {"{\"frame\": 1, \"frmae\": 2, \"key\": \"Escape\"}", "unknown field \"frmae\""},
      {"{\"frame\": 1, \"key\": \"Hyper\"}", "unknown key \"Hyper\""},
      {"{\"frame\": 1, \"key\": {\"name\": \"W\", \"action\": \"tap\"}}", "press, down or up"},
      {"{\"frame\": 1, \"stick\": [2, 0]}", "stick x must lie in -1..1"},
      {"{\"frame\": 1, \"stick\": [0]}", "[x, y] or null"},
      {"{\"frame\": 1, \"touch\": {\"id\": 0, \"phase\": \"down\", \"x\": 1, \"y\": 1}}", "began, moved or ended"},
      {"{\"frame\": 1, \"touch\": {\"id\": 0, \"phase\": \"began\", \"x\": 1}}", "needs \"y\""},
      {"{\"frame\": 1, \"touch\": {\"id\": -1, \"phase\": \"began\", \"x\": 1, \"y\": 1}}", "\"id\""},
      {"{\"frame\": 1, \"mouse\": {\"x\": 1, \"y\": 1, \"button\": \"left\"}}", "down, up or move"},
      {"{\"frame\": 1, \"click\": \"\"}", "path of object names"},
      {"{\"frame\": 1, \"pause\": \"yes\"}", "true or false"},
      {"{\"frame\": 1, \"network\": \"wifi\"}", "\"online\" or \"offline\""},
      {"{\"frame\": 1, \"quit\": false}", "\"quit\" must be true"},
      {"{\"frame\": 5, \"key\": \"Escape\"}\n{\"frame\": 2, \"key\": \"Escape\"}",
       "line 2: frame 2 comes before frame 5"},
  };
  for (const Case& c : cases) {
    Result<TestScript> r = TestScript::Parse(c.text);
    // Stops at the first text that is wrongly accepted, since there is then no error message to
    // examine; the printed text tells which case it was.
    ASSERT_FALSE(r) << c.text;
    EXPECT_NE(r.Message().find(c.mentions), std::string::npos) << c.text << " -> " << r.Message();
  }
}

TEST(TestScript, AnEmptyScriptPlaysNothing) {
  // Blank lines and lines of spaces are skipped, not reported as bad JSON. LastFrame() is then 0,
  // which no action can have because frames count from 1.
  Result<TestScript> r = TestScript::Parse("\n  \n");
  ASSERT_TRUE(r) << r.Message();
  EXPECT_TRUE(r.Value().Actions().empty());
  EXPECT_EQ(r.Value().LastFrame(), 0);
}

}  // namespace
}  // namespace hs
