/*
 * Writes small PNG pictures with SDL_image, reads them back as bytes and runs them through the
 * decoder. The tests cover the pixel order of a good picture, the size limits and the refusal of
 * input that is not a complete picture.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/sdl/sdl_picture_decoder.hpp"

namespace hs {
namespace {

// A PNG of `width` x `height`: red at the top-left pixel, half-transparent blue at the
// bottom-left, the rest white.
std::vector<std::uint8_t> MakePng(int width, int height) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_FillRect(surface, nullptr, 0xFFFFFFFF);
  auto* pixels = static_cast<std::uint32_t*>(surface->pixels);
  // The pitch is in bytes and may include padding, so the row step in pixels comes from it and not
  // from the width.
  const int stride = surface->pitch / 4;
  pixels[0] = 0xFF0000FF;
  pixels[(height - 1) * stride] = 0x0000FF80;
  const std::string path = std::filesystem::temp_directory_path() /
                           ("hs-picture-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
  IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  // The bytes are in memory by now, so no picture is left behind in the temp directory.
  std::remove(path.c_str());
  return bytes;
}

TEST(SdlPictureDecoder, DecodesAPngIntoRgbaRowsFromTheTop) {
  SdlPictureDecoder decoder;
  const auto image = decoder.Decode(MakePng(3, 2));
  ASSERT_TRUE(image.IsOk()) << image.Message();
  EXPECT_EQ(image.Value().width, 3);
  EXPECT_EQ(image.Value().height, 2);
  ASSERT_EQ(image.Value().rgba.size(), 6u);
  EXPECT_EQ(image.Value().rgba[0], 0xFF0000FFu);
  // With a width of 3, index 3 is the first pixel of the second row, which shows that rows run
  // from the top. Its alpha of 0x80 must survive as well.
  EXPECT_EQ(image.Value().rgba[3], 0x0000FF80u);
  EXPECT_EQ(image.Value().rgba[5], 0xFFFFFFFFu);
  EXPECT_FLOAT_EQ(image.Value().pixelsPerUnit, 100.0f);
}

TEST(SdlPictureDecoder, RefusesPicturesOverTheLimit) {
  SdlPictureDecoder small({.maxWidth = 16, .maxHeight = 16});
  // The limit is inclusive: 16 x 16 passes, and one pixel more in either direction alone is
  // refused.
  EXPECT_TRUE(small.Decode(MakePng(16, 16)).IsOk());
  EXPECT_FALSE(small.Decode(MakePng(17, 4)).IsOk());
  EXPECT_FALSE(small.Decode(MakePng(4, 17)).IsOk());
  SdlPictureDecoder standard;
  EXPECT_FALSE(standard.Decode(MakePng(1025, 1)).IsOk());
}

TEST(SdlPictureDecoder, RefusesGarbageAndACorruptBody) {
  SdlPictureDecoder decoder;
  const std::vector<std::uint8_t> garbage = {'<', 'h', 't', 'm', 'l', '>'};
  EXPECT_FALSE(decoder.Decode(garbage).IsOk());
  EXPECT_FALSE(decoder.Decode({}).IsOk());
  std::vector<std::uint8_t> png = MakePng(8, 8);
  // A PNG signature takes 8 bytes and the header chunk 25, so 40 bytes keep a readable size and
  // break off 7 bytes into the next chunk.
  png.resize(40);  // header intact, pixels cut off
  EXPECT_FALSE(decoder.Decode(png).IsOk());
}

}  // namespace
}  // namespace hs
