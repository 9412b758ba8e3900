/*
 * Numbers are read in single precision, which ends near 3.4e38, so -1e39 must fail although a
 * double could hold it.
 */
#include <gtest/gtest.h>

#include "util/json.hpp"

namespace hs {
namespace {

TEST(JsonFromText, NumbersTooLargeForTheirTypeAreAnErrorNotAThrow) {
  for (const char* text : {"{\"a\": 1e999}", "[-1e39]", "1e400"}) {
    const auto parsed = JsonFromText(text);
    ASSERT_FALSE(parsed) << text;
    EXPECT_NE(parsed.Message().find("number overflow"), std::string::npos) << parsed.Message();
  }
}

}  // namespace
}  // namespace hs
