#include "progression/save_text_writer.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "util/json.hpp"

namespace hs {
namespace {

std::string WrittenFloat(float value) {
  std::string out;
  SaveTextWriter(out).Float(value);
  return out;
}

std::string WrittenString(const std::string& text) {
  std::string out;
  SaveTextWriter(out).String(text);
  return out;
}

// Floats of every exponent and odd mantissas, as the library writes them.
TEST(SaveTextWriter, FloatsMatchTheLibraryForAnyBitPattern) {
  std::mt19937 random(20261223);
  for (int i = 0; i < 20000; ++i) {
    const std::uint32_t bits = random();
    const float value = std::bit_cast<float>(bits);
    ASSERT_EQ(WrittenFloat(value), JsonToText(Json(value))) << "bits " << bits;
  }
  for (const float value :
       {0.0f, -0.0f, 0.75f, 0.1f, 1e-5f, 1e-4f, 123456.0f, 1234567.0f, 1e7f, 16777216.0f,
        std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
        std::numeric_limits<float>::infinity()}) {
    EXPECT_EQ(WrittenFloat(value), JsonToText(Json(value))) << value;
  }
}

// Every byte on its own (control characters, quotes, bytes that are not UTF-8) and some
// multi-byte text, as the library escapes or replaces them.
TEST(SaveTextWriter, StringsMatchTheLibraryForEveryByte) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string text = "a" + std::string(1, static_cast<char>(byte)) + "z";
    EXPECT_EQ(WrittenString(text), JsonToText(Json(text))) << "byte " << byte;
  }
  for (const std::string text : {"", "\xc3\xa9t\xc3\xa9", "\xe6\x97", "x\xf0\x9f\x98\x80\"y"}) {
    EXPECT_EQ(WrittenString(text), JsonToText(Json(text)));
  }
}

}  // namespace
}  // namespace hs
