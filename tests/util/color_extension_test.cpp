/*
 * Checks how colours pass between hex text, 0-255 channel numbers and float channels, where 255
 * stands for 1.0. RGBToColor supplies expected values for the parsing checks, and its own scale is
 * pinned separately against literal floats. ColorToHex and HexToColor are also run against each
 * other, and the named colours are checked through both their list and their constants.
 */
#include "util/color_extension.hpp"

#include <gtest/gtest.h>

#include <set>

namespace hs {
namespace {

TEST(ColorExtension, HexToColorReadsEveryForm) {
  const Color dark = ColorExtension::RGBToColor(31, 36, 40);
  EXPECT_EQ(ColorExtension::HexToColor("1F2428"), dark);
  EXPECT_EQ(ColorExtension::HexToColor("#1F2428"), dark);
  EXPECT_EQ(ColorExtension::HexToColor("#1f2428"), dark);
  EXPECT_EQ(ColorExtension::HexToColor("#DBDBDBFF"), ColorExtension::RGBToColor(219, 219, 219));
  EXPECT_EQ(ColorExtension::HexToColor("#00968800").a, 0.0f);
  // A short form doubles each digit: F80 becomes FF 88 00, or 255, 136, 0. A fourth digit is
  // alpha, so 8 gives 88, or 136/255.
  EXPECT_EQ(ColorExtension::HexToColor("#F80"), ColorExtension::RGBToColor(255, 136, 0));
  EXPECT_EQ(ColorExtension::HexToColor("F808"),
            ColorExtension::RGBToColor(255, 136, 0, 136.0f / 255.0f));
}

TEST(ColorExtension, HexToColorGivesTransparentBlackForAnythingElse) {
  for (const char* bad : {"1F#2428", "##1F2428", "#1F242", "#1F24280", "#GG0000", "", "#", "red",
                          "#1F2428FF00", " #1F2428"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ColorExtension::HexToColor(bad), Color(0, 0, 0, 0));
  }
}

TEST(ColorExtension, ColorToHexRoundsHalvesToEvenAndClamps) {
  // 0.5 * 255 is 127.5, which rounds to the even 128, or 80 in hex.
  EXPECT_EQ(ColorExtension::ColorToHex({1.0f, 0.5f, 0.0f, 1.0f}), "FF8000FF");
  EXPECT_EQ(ColorExtension::ColorToHex({2.0f, -1.0f, 0.0f, 1.0f}), "FF0000FF");
  for (int v = 0; v <= 255; ++v) {  // every byte survives a round trip
    const Color c = ColorExtension::RGBToColor(v, 255 - v, v / 2, static_cast<float>(v) / 255.0f);
    // The comparison is exact, so parsing has to yield the very same floats as RGBToColor.
    EXPECT_EQ(ColorExtension::HexToColor(ColorExtension::ColorToHex(c)), c);
  }
}

TEST(ColorExtension, RgbToColorDoesNotClamp) {
  EXPECT_EQ(ColorExtension::RGBToColor(510, -255, 0), Color(2.0f, -1.0f, 0.0f, 1.0f));
  EXPECT_EQ(ColorExtension::WithAlpha(ColorExtension::Red, 0.5f), Color(1, 0, 0, 0.5f));
}

TEST(ColorExtension, NamedColorsAreTheWebKeywords) {
  EXPECT_EQ(ColorExtension::All().size(), 140u);
  std::set<std::string_view> names;
  for (const NamedColor& named : ColorExtension::All()) {
    names.insert(named.name);
    EXPECT_EQ(named.color.a, 1.0f) << named.name;
  }
  // A set drops duplicates, so this size shows that the names differ even where two share one
  // colour, as Aqua and Cyan do.
  EXPECT_EQ(names.size(), 140u);
  EXPECT_EQ(ColorExtension::Aqua, ColorExtension::Cyan);
  EXPECT_EQ(ColorExtension::Fuchsia, ColorExtension::Magenta);
  EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::LightGoldenodYellow), "FAFAD2FF");
  EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::CornflowerBlue), "6495EDFF");
  EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::DarkSlateGray), "2F4F4FFF");
  EXPECT_EQ(ColorExtension::ColorToHex(ColorExtension::YellowGreen), "9ACD32FF");
  EXPECT_EQ(ColorExtension::All().front().name, "AliceBlue");
  EXPECT_EQ(ColorExtension::All().back().name, "YellowGreen");
}

}  // namespace
}  // namespace hs
