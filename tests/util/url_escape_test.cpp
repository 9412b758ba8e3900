/*
 * Checks escaping for URLs: a space becomes "+", and other escaped bytes become "%" with two
 * lower-case hex digits.
 */
#include "util/url_escape.hpp"

#include <gtest/gtest.h>

namespace hs {
namespace {

TEST(UrlEscape, Base64SignsBecomeLowerCaseEscapes) {
  EXPECT_EQ(UrlEscape("jWnJ3R7/A0hYm2SSEd8LesSI+CPu0FEmPemCtz7tA8E="),
            "jWnJ3R7%2fA0hYm2SSEd8LesSI%2bCPu0FEmPemCtz7tA8E%3d");
}

TEST(UrlEscape, ReservedAndOutOfRangeBytes) {
  EXPECT_EQ(UrlEscape("a b"), "a+b");
  // A real plus sign has to be escaped, because a bare one stands for a space.
  EXPECT_EQ(UrlEscape("@&;:<>=?\"'/\\!#%+$,{}|^[]`"),
            "%40%26%3b%3a%3c%3e%3d%3f%22%27%2f%5c%21%23%25%2b%24%2c%7b%7d%7c%5e%5b%5d%60");
  EXPECT_EQ(UrlEscape("\n\x1f\x7f"), "%0a%1f%7f");
  // Escaping works per UTF-8 byte, so one character gives two escapes.
  EXPECT_EQ(UrlEscape("\u00E9"), "%c3%a9");
  EXPECT_EQ(UrlEscape("AZaz09-_.~*()"), "AZaz09-_.~*()");
  EXPECT_EQ(UrlEscape(""), "");
}

}  // namespace
}  // namespace hs
