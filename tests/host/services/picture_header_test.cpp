/*
 * Checks that the format and size of a PNG, JPEG or BMP picture can be read from its first bytes,
 * and that other, cut-off or empty input is an error. The inputs are hand-made headers without
 * pixel data, so a success shows that no decoding took place.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/services/picture_header.hpp"

namespace hs {
namespace {

using ByteList = std::vector<std::uint8_t>;

// Builds 24 bytes: the PNG signature, the length and type of the IHDR chunk, then the width and
// height. Both go most significant byte first, so 320 becomes 00 00 01 40.
ByteList PngHeader(std::uint32_t width, std::uint32_t height) {
  ByteList b = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (std::uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
  }
  return b;
}

TEST(PictureHeader, ReadsThePngSizeWithoutDecoding) {
  const auto header = PictureHeader::Read(PngHeader(320, 50));
  ASSERT_TRUE(header.IsOk()) << header.Message();
  EXPECT_EQ(header.Value().format, PictureHeader::Format::Png);
  EXPECT_EQ(header.Value().width, 320);
  EXPECT_EQ(header.Value().height, 50);
  // A huge size is reported as it stands, up to the largest signed 32-bit value; this reader sets
  // no lower limit of its own.
  const auto huge = PictureHeader::Read(PngHeader(0x7FFFFFFF, 40000));
  ASSERT_TRUE(huge.IsOk());
  EXPECT_EQ(huge.Value().width, 0x7FFFFFFF);
}

TEST(PictureHeader, ReadsTheJpegFrameAfterOtherSegments) {
  // SOI, APP0 of length 4, a fill byte, SOF2 with height 600 and width 800.
  const ByteList jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00, 0xFF, 0xFF, 0xC2,
                         0x00, 0x11, 0x08, 0x02, 0x58, 0x03, 0x20, 0x03};
  // In the frame segment the height comes before the width: 0x0258 is 600 and 0x0320 is 800.
  const auto header = PictureHeader::Read(jpeg);
  ASSERT_TRUE(header.IsOk()) << header.Message();
  EXPECT_EQ(header.Value().format, PictureHeader::Format::Jpeg);
  EXPECT_EQ(header.Value().width, 800);
  EXPECT_EQ(header.Value().height, 600);
}

TEST(PictureHeader, ReadsABmpStoredTopDown) {
  ByteList bmp(26, 0);
  bmp[0] = 'B';
  bmp[1] = 'M';
  bmp[18] = 0x10;                              // width 16
  // The bytes are least significant first and form -8 as a signed number. A negative height marks
  // rows stored from the top down, so the size reported is 8.
  bmp[22] = 0xF8, bmp[23] = 0xFF, bmp[24] = 0xFF, bmp[25] = 0xFF;  // height -8
  const auto header = PictureHeader::Read(bmp);
  ASSERT_TRUE(header.IsOk()) << header.Message();
  EXPECT_EQ(header.Value().width, 16);
  EXPECT_EQ(header.Value().height, 8);
}

TEST(PictureHeader, RefusesGarbageTruncatedAndEmptySizes) {
  const ByteList png = PngHeader(10, 10);
  // The PNG cut at 20 bytes ends after its width. One JPEG announces a segment longer than the
  // data, and the other reaches its scan before any frame has given a size.
  const ByteList cases[] = {
      {},
      {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0},
      {'<', 'h', 't', 'm', 'l', '>'},
      ByteList(png.begin(), png.begin() + 20),
      PngHeader(0, 10),
      {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10},
      {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x02},
      {'B', 'M', 0, 0},
  };
  for (const ByteList& bytes : cases) {
    EXPECT_FALSE(PictureHeader::Read(bytes).IsOk()) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace hs
