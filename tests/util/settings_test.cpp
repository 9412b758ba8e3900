/*
 * Checks layered settings: JSON texts and single assignments are merged in turn, and values are
 * then read by dotted path with a fallback. Reading tolerates wrong types and records them as
 * problems, whereas Check compares a layer with a schema and returns an error. Merging does not
 * consult the schema, so Check has to be called separately.
 */
#include <gtest/gtest.h>

#include "util/settings.hpp"

namespace hs {

TEST(Settings, LaterLayersReplaceMemberByMemberAndKeepTheRest) {
  Settings s;
  ASSERT_TRUE(
      s.MergeJsonText(R"({"world": {"startDelay": 2.0, "speed": 3.5}, "name": "a"})", "defaults"));
  ASSERT_TRUE(s.MergeJsonText(R"({"world": {"speed": 4}})", "user"));
  // The path creates the missing pools object on the way, and the text after the equals sign is
  // read as a number.
  ASSERT_TRUE(s.MergeAssignment("world.pools.zombie=30"));
  // The user layer named only speed, so the delay from the defaults survives.
  EXPECT_FLOAT_EQ(s.GetFloat("world.startDelay", 0), 2.0f);
  EXPECT_FLOAT_EQ(s.GetFloat("world.speed", 0), 4.0f);
  EXPECT_EQ(s.GetInt("world.pools.zombie", 0), 30);
  EXPECT_EQ(s.GetString("name", ""), "a");
  EXPECT_EQ(s.GetString("missing", "fallback"), "fallback");
}

TEST(Settings, WrongTypesFallBackAndAreReportedOnce) {
  Settings s;
  ASSERT_TRUE(
      s.MergeJsonText(R"({"a": "x", "b": [1], "c": 1.5, "d": [[1, 2], [3], [4, 5]]})", "t"));
  EXPECT_FLOAT_EQ(s.GetFloat("a", 7), 7.0f);
  EXPECT_FLOAT_EQ(s.GetFloat("a", 7), 7.0f);
  EXPECT_EQ(s.GetVector2("b", {9, 9}), (Vector2{9, 9}));
  // A fractional number is not cut down to 1; it counts as a wrong type and gives the fallback.
  EXPECT_EQ(s.GetInt("c", 3), 3);
  const std::vector<Vector2> pairs = s.GetVector2List("d");
  // The one-element entry is dropped and the two proper pairs are kept, so positions in the result
  // can differ from those in the text.
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1], (Vector2{4, 5}));
  // One problem each for a, b, c and d. The second read of a adds none.
  EXPECT_EQ(s.Problems().size(), 4u);
}

TEST(Settings, BadTextAndBadAssignmentsChangeNothing) {
  Settings s;
  ASSERT_TRUE(s.MergeJsonText(R"({"a": 1})", "t"));
  // The text breaks off after giving a new value for a, and that value must not leak in: the last
  // check still finds 1.
  Status broken = s.MergeJsonText(R"({"a": 2,)", "user.json");
  EXPECT_FALSE(broken);
  // The message carries the label passed with the text, so a user can tell which source is broken.
  EXPECT_NE(broken.Message().find("user.json"), std::string::npos);
  // A layer must be an object at the top; a list has no names to merge by.
  EXPECT_FALSE(s.MergeJsonText("[1, 2]", "list"));
  EXPECT_FALSE(s.MergeAssignment("novalue"));
  // The doubled dot leaves an empty name in the path.
  EXPECT_FALSE(s.MergeAssignment("a..b=1"));
  EXPECT_EQ(s.GetInt("a", 0), 1);
}

TEST(Settings, IdentifiersAndAddressesLoseTheirWhiteSpace) {
  Settings s;
  ASSERT_TRUE(s.MergeJsonText(R"({"ads": {"bannerId": " ca-app 123\n", "serverUrl": "https://x .y",
                                  "title": "Two words"}})",
                              "t"));
  ASSERT_TRUE(s.MergeAssignment("ads.gameId= 42 a"));
  // White space is removed inside the value as well as at its ends. The title keeps its space, so
  // the treatment depends on the key.
  EXPECT_EQ(s.GetString("ads.bannerId", ""), "ca-app123");
  EXPECT_EQ(s.GetString("ads.serverUrl", ""), "https://x.y");
  EXPECT_EQ(s.GetString("ads.title", ""), "Two words");
  EXPECT_EQ(s.GetString("ads.gameId", ""), "42a");
}

TEST(Settings, VectorsAndColoursReadInEitherForm) {
  Settings s;
  ASSERT_TRUE(s.MergeJsonText(
      R"({"p": [1, 2], "q": {"x": 3, "y": 4, "z": 5}, "c": "#FF000080", "k": [0, 1, 0]})", "t"));
  EXPECT_EQ(s.GetVector2("p", {}), (Vector2{1, 2}));
  EXPECT_EQ(s.GetVector3("q", {}), (Vector3{3, 4, 5}));
  // A pair read as three coordinates gets 0 for z.
  EXPECT_EQ(s.GetVector3("p", {}), (Vector3{1, 2, 0}));
  const Color c = s.GetColor("c", {});
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  // The last two hex digits are the alpha: 80 is 128 out of 255. A colour without an alpha, like k
  // below, is fully opaque.
  EXPECT_NEAR(c.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(s.GetColor("k", {}), (Color{0, 1, 0, 1}));
}

}  // namespace hs

namespace hs {
namespace {

TEST(Settings, CheckNamesTheFirstKeyThatIsUnknownOrOutOfItsRange) {
  using Kind = SettingSpec::Kind;
  // The two numbers after the kind limit the value itself: its size, each coordinate, or the
  // length of each text. The last two limit how many entries a list may have. The colour entry's 0
  // and 0 restrict nothing, since an ordinary colour passes.
  const SettingSpec schema[] = {
      {"player.speed", Kind::Number, 0, 100, "speed"},
      {"pools.Zombie", Kind::Integer, 0, 1000, "zombies"},
      {"player.bodySize", Kind::Pair, 0, 10, "size"},
      {"world.spawnPoints", Kind::PairList, -50, 50, "spawns", 1, 4},
      {"world.messages", Kind::TextList, 0, 8, "texts", 0, 2},
      {"camera.background", Kind::Colour, 0, 0, "colour"},
  };
  struct Case {
    std::string json;
    std::string message;  // empty: the layer is fine
  };
  // The first layer is valid and covers all six kinds. Each of the others breaks one rule: an
  // unknown name, a value out of range, a wrong type, or too few or too many entries. The last
  // gives a plain number to a group name, which counts as unknown.
  const Case cases[] = {
      {R"({"player": {"speed": 4, "bodySize": {"x": 1, "y": 2}}, "pools": {"Zombie": 40},
           "world": {"spawnPoints": [[1, 2]], "messages": ["Go!"]}, "camera": {"background": "#102030"}})",
       ""},
      {R"({"world": {"playerSpeed": 4}})",
       "unknown setting \"world.playerSpeed\" (did you mean player.speed?) (--list-settings shows "
       "them all)"},
      {R"({"pools": {"Zombie": 1000000000}})",
       "setting pools.Zombie must be a whole number from 0 to 1000, got 1000000000"},
      {R"({"pools": {"Zombie": 4.5}})", "setting pools.Zombie must be a whole number"},
      {R"({"player": {"speed": -1}})", "setting player.speed must be a number from 0 to 100"},
      {R"({"player": {"speed": {"x": 1}}})", "setting player.speed must be a number"},
      {R"({"player": {"bodySize": [1, 20]}})", "must be a pair [x, y] of numbers from 0 to 10"},
      {R"({"world": {"spawnPoints": []}})", "must be a list of 1 to 4 pairs"},
      {R"({"world": {"messages": ["a", "b", "c"]}})", "must be a list of at most 2 texts"},
      {R"({"world": {"messages": ["much too long"]}})", "of at most 8 characters"},
      {R"({"camera": {"background": [2, 0, 0]}})", "setting camera.background must be a colour"},
      {R"({"camera": 3})", "unknown setting \"camera\""},
  };
  for (const Case& c : cases) {
    Settings layer;
    // Merging must succeed even for the faulty layers, because only the check below may reject
    // them.
    ASSERT_TRUE(layer.MergeJsonText(c.json, "test")) << c.json;
    const Status checked = layer.Check(schema);
    if (c.message.empty()) {
      EXPECT_TRUE(checked) << checked.Message();
    } else {
      // Looks for a part of the message, so a case can state just the words that matter to it.
      EXPECT_NE(checked.Message().find(c.message), std::string::npos) << c.json << "\n"
                                                                      << checked.Message();
    }
  }
}

}  // namespace
}  // namespace hs
