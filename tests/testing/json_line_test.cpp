/*
 * Checks what JsonLine appends to a caller's string by comparing the whole text, so a changed
 * escape, comma or number format shows at once. Two of the tests also read the text back through
 * JsonFromText, which proves that it is valid JSON. Each test finishes with End(), which closes
 * the outer object and adds the newline seen in the expected text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "testing/json_line.hpp"
#include "util/json.hpp"

namespace hs {
namespace {

TEST(JsonLine, WritesNestedValuesAsOneParsableLine) {
  std::string out;
  JsonLine line(out);
  // 0.1f widened to double is about 0.1000000015, so the expected "0.1" requires the shortest text
  // that still names the float.
  line.Begin().Key("frame").Int(12).Key("t").Float(0.1f).Key("ok").Bool(true).Key("none").Null();
  line.Key("player").BeginArray().Float(-1.5f).Float(0.0f).EndArray();
  line.Key("zombies").BeginArray();
  for (int i = 0; i < 2; ++i) line.BeginObject().Key("hp").Int(i).EndObject();
  line.EndArray().Key("empty").BeginArray().EndArray();
  line.Key("text").String("say \"hi\"\\\n\t\x01").End();
  EXPECT_EQ(out,
            "{\"frame\":12,\"t\":0.1,\"ok\":true,\"none\":null,\"player\":[-1.5,0],"
            "\"zombies\":[{\"hp\":0},{\"hp\":1}],\"empty\":[],"
            "\"text\":\"say \\\"hi\\\"\\\\\\n\\t\\u0001\"}\n");
  Result<Json> parsed = JsonFromText(out);
  ASSERT_TRUE(parsed) << parsed.Message();
  EXPECT_EQ(parsed.Value()["text"].get<std::string>(), "say \"hi\"\\\n\t\x01");
}

TEST(JsonLine, ReplacesAPartOfAString) {
  std::string out;
  JsonLine line(out);
  line.Begin().Key("text").StringReplacing("saved /tmp/d/a and /tmp/d/\"b\"", "/tmp/d", "<d>");
  // An empty search text matches at every position, so it has to leave "x" as it is.
  line.Key("same").StringReplacing("x", "", "<d>").End();
  EXPECT_EQ(out, "{\"text\":\"saved <d>/a and <d>/\\\"b\\\"\",\"same\":\"x\"}\n");
}

TEST(JsonLine, TextThatIsNotUtf8StillMakesAValidLine) {
  std::string out;
  JsonLine line(out);
  // Kept: "é", "€", "😀". Replaced: a stray continuation byte, a cut sequence, an overlong "/".
  line.Begin().Key("text").String("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \x80 \xe2\x82 \xc0\xaf").End();
  EXPECT_EQ(out, "{\"text\":\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \\ufffd \\ufffd\\ufffd "
                 "\\ufffd\\ufffd\"}\n");
  EXPECT_TRUE(JsonFromText(out)) << out;
}

TEST(JsonLine, NumbersThatJsonCannotHoldBecomeNull) {
  std::string out;
  JsonLine line(out);
  line.Begin().Key("a").Float(std::numeric_limits<float>::quiet_NaN());
  line.Key("b").Double(std::numeric_limits<double>::infinity()).Key("c").Float(-0.0f).End();
  EXPECT_EQ(out, "{\"a\":null,\"b\":null,\"c\":0}\n");
}

}  // namespace
}  // namespace hs
