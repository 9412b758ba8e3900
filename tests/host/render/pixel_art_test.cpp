/*
 * Feeds small sprite texts to PixelArt::Parse and checks the images and the error messages that
 * come back. Errors are collected in the result while parsing goes on, so one bad sprite doesn't
 * cost the others in the same text. Line numbers in the messages count from 1 at the start of the
 * whole text, and several tests depend on the exact line layout of their input. The last test
 * covers loading a folder into a SpriteLibrary.
 */
#include "host/render/pixel_art.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace hs {
namespace {

using ::testing::HasSubstr;

// Covers the optional forms together: a colour without alpha digits, settings before the first
// sprite that act as file defaults, a sprite that overrides them, and pixel rows with and without
// indentation.
constexpr const char* kTwoSprites = R"(# two sprites sharing a palette
palette
  . 00000000
  r ff0000ff
  g 00ff00
end
ppu 32
pivot 0.5 0
sprite flag
  pixels
  r.g
  rrg
  end
sprite flag_left
  mirror flag
sprite panel
  ppu 8
  pivot 0 1
  border 1 0 1 1
  pixels
gg
  end
)";

TEST(PixelArt, GridMapsPaletteCharactersToColoursTopRowFirst) {
  const PixelArtFile file = PixelArt::Parse(kTwoSprites, "flags.txt");
  // Stops here on any error, since the lines below index into the sprites.
  ASSERT_TRUE(file.errors.empty()) << file.errors.front();
  ASSERT_EQ(file.sprites.size(), 3u);
  const SpriteImage& flag = file.sprites[0];
  EXPECT_EQ(flag.name, "flag");
  EXPECT_EQ(flag.width, 3);
  EXPECT_EQ(flag.height, 2);
  // Colours are packed as 0xrrggbbaa. The six-digit green comes out with alpha ff, and the
  // indentation before `r.g` adds no pixels.
  EXPECT_EQ(flag.rgba, (std::vector<std::uint32_t>{0xff0000ff, 0x00000000, 0x00ff00ff,
                                                   0xff0000ff, 0xff0000ff, 0x00ff00ff}));
  EXPECT_EQ(flag.pixelsPerUnit, 32.0f);  // file default
  EXPECT_EQ(flag.pivot.x, 0.5f);
  EXPECT_EQ(flag.pivot.y, 0.0f);

  const SpriteImage& panel = file.sprites[2];
  EXPECT_EQ(panel.pixelsPerUnit, 8.0f);  // own setting wins
  EXPECT_EQ(panel.pivot.x, 0.0f);
  EXPECT_EQ(panel.pivot.y, 1.0f);
  EXPECT_EQ(panel.border[0], 1);
  EXPECT_EQ(panel.border[3], 1);
}

TEST(PixelArt, MirrorFlipsPixelsAndPivot) {
  const char* text = R"(palette
  a 000001ff
  b 000002ff
end
sprite right
  pivot 0.25 0
  border 1 0 0 0
  pixels
ab
  end
sprite left
  mirror right
)";
  const PixelArtFile file = PixelArt::Parse(text, "m.txt");
  ASSERT_TRUE(file.errors.empty()) << file.errors.front();
  const SpriteImage& left = file.sprites[1];
  EXPECT_EQ(left.rgba, (std::vector<std::uint32_t>{0x000002ff, 0x000001ff}));
  // The pivot is measured from the other side: 1 - 0.25.
  EXPECT_EQ(left.pivot.x, 0.75f);
  // Entries 0 and 2 are the horizontal borders, so mirroring swaps them.
  EXPECT_EQ(left.border[0], 0);
  EXPECT_EQ(left.border[2], 1);
}

struct BadCase {
  const char* what;
  const char* text;
  const char* message;  // expected within the error, after "bad.txt:<line>: "
  int line;
};

class PixelArtBadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(PixelArtBadInput, IsReportedWithFileAndLineAndTheSpriteIsLeftOut) {
  const BadCase& c = GetParam();
  // The palette knows only '.' and 'x', so any other character in a case is an error. Adding lines
  // to this prefix shifts the expected line of every case.
  const std::string text = std::string("palette\n  . 00000000\n  x 112233ff\nend\n") + c.text +
                           "sprite fine\n  pixels\nx.\n  end\n";
  const PixelArtFile file = PixelArt::Parse(text, "bad.txt");
  ASSERT_FALSE(file.errors.empty()) << c.what;
  // Only the first error is compared, so a case may cause further ones.
  EXPECT_THAT(file.errors.front(), HasSubstr("bad.txt:" + std::to_string(c.line) + ": "));
  EXPECT_THAT(file.errors.front(), HasSubstr(c.message));
  // The faulty sprite is dropped; the one after it still loads.
  ASSERT_EQ(file.sprites.size(), 1u) << c.what;
  EXPECT_EQ(file.sprites[0].name, "fine");
}

// Faults seen on a single line are reported there, such as the short row: sprite 5, pixels 6,
// first row 7, bad row 8. Faults that concern the sprite as a whole, such as missing pixels or a
// border of 2 + 1 on a sprite 2 wide, are reported at its `sprite` line, 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, PixelArtBadInput,
    ::testing::Values(
        BadCase{"short row", "sprite a\n  pixels\nxxx\nxx\n  end\n",
                "row is 2 pixels wide, expected 3 (sprite a)", 8},
        BadCase{"unknown character", "sprite a\n  pixels\nx.\nxq\n  end\n",
                "unknown palette character 'q' at column 2 (sprite a)", 8},
        BadCase{"no pixels", "sprite a\n  pivot 0 0\n", "sprite has no pixels (sprite a)", 5},
        BadCase{"mirror of nothing", "sprite a\n  mirror nowhere\n", "names no earlier sprite",
                5},
        BadCase{"border too large", "sprite a\n  border 2 0 1 0\n  pixels\nxx\n  end\n",
                "border is larger than the sprite", 5},
        BadCase{"bad pivot", "sprite a\n  pivot left\n  pixels\nx\n  end\n", "`pivot` takes", 6},
        BadCase{"unknown keyword", "sprite a\n  frobnicate 3\n  pixels\nx\n  end\n",
                "unexpected line `frobnicate ...`", 6}));

TEST(PixelArt, BadPaletteLinesAndUnclosedBlocksAreReported) {
  const PixelArtFile file =
      PixelArt::Parse("palette\n  xy 123456ff\n  z 12345\nend\nsprite s\n  pixels\nz\n", "p.txt");
  ASSERT_EQ(file.errors.size(), 4u);
  EXPECT_THAT(file.errors[0], HasSubstr("p.txt:2: palette entry must be one character"));
  EXPECT_THAT(file.errors[1], HasSubstr("p.txt:3: palette entry"));
  EXPECT_THAT(file.errors[2], HasSubstr("p.txt:7: unknown palette character 'z'"));
  EXPECT_THAT(file.errors[3], HasSubstr("pixels block has no `end`"));
  EXPECT_TRUE(file.sprites.empty());
}

TEST(PixelArt, ARepeatedNameInOneFileIsAnError) {
  const PixelArtFile file = PixelArt::Parse(
      "palette\n  x 000000ff\nend\nsprite a\n  pixels\nx\n  end\nsprite a\n  pixels\nxx\n  end\n",
      "d.txt");
  ASSERT_EQ(file.errors.size(), 1u);
  EXPECT_THAT(file.errors[0], HasSubstr("d.txt:8: a sprite of this name is already in the file"));
  ASSERT_EQ(file.sprites.size(), 1u);
  // The first definition, one pixel wide, is kept; the refused second one is two wide.
  EXPECT_EQ(file.sprites[0].width, 1);
}

TEST(PixelArt, MissingFolderIsOneErrorAndLeavesTheLibraryAlone) {
  SpriteLibrary library;
  const PixelArtFolder result = PixelArt::LoadFolder("/nonexistent/sprites", library);
  EXPECT_EQ(result.fileCount, 0);
  ASSERT_EQ(result.errors.size(), 1u);
  EXPECT_THAT(result.errors[0], HasSubstr("/nonexistent/sprites"));
  EXPECT_EQ(library.Count(), 0);
}

}  // namespace
}  // namespace hs
