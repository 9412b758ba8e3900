#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <vector>

#include "host/services/draw_list.hpp"
#include "platform/sdl/draw_list_renderer.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "platform/sdl/sdl_text.hpp"
#include "sdl_test_env.hpp"

namespace hs {
namespace {

constexpr std::uint32_t kRed = 0xFF0000FFu;
constexpr std::uint32_t kBlue = 0x0000FFFFu;

SpriteImage Solid(const char* name, int w, int h, std::uint32_t rgba, float ppu) {
  SpriteImage image;
  image.name = name;
  image.width = w;
  image.height = h;
  image.rgba.assign(static_cast<std::size_t>(w * h), rgba);
  image.pixelsPerUnit = ppu;
  return image;
}

// Draws with the software renderer on a 960x640 window; camera half-height 5 gives 64 output
// pixels per world unit with the world origin at the centre.
class DrawListRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseHeadlessSdlDrivers();
    red = library.Add(Solid("red", 4, 4, kRed, 4));
    blue = library.Add(Solid("blue", 4, 4, kBlue, 4));
    ASSERT_TRUE(host.Init({.software = true, .fontDir = HS_BINARY_DIR "/assets/fonts",
                           .sprites = &library}))
        << host.Error();
    list.clearColor = Color::Black();
    list.camera = {.center = {0, 0}, .halfHeight = 5};
  }

  // Renders the list and returns the pixel at (x, y) in output pixels from the bottom left.
  std::uint32_t PixelAt(int x, int y) {
    if (!rendered) {
      host.Render(list);
      rendered = true;
      pixels.assign(960u * 640u, 0u);
      SDL_RenderReadPixels(SDL_GetRenderer(host.Window()), nullptr, SDL_PIXELFORMAT_RGBA8888,
                           pixels.data(), 960 * 4);
    }
    return pixels[static_cast<std::size_t>((639 - y) * 960 + x)];
  }
  static std::uint32_t Rgb(std::uint32_t rgba) { return rgba | 0xFFu; }
  void Redraw() { rendered = false; }

  SpriteLibrary library;
  SpriteId red = kNoSprite, blue = kNoSprite;
  SdlHost host;
  DrawList list;
  std::vector<std::uint32_t> pixels;
  bool rendered = false;
};

TEST_F(DrawListRendererTest, WorldSpritesGoThroughTheCameraAndSortByLayerThenOrder) {
  // Blue is submitted first but sits on a higher layer; the second red has a higher order than
  // the first but a lower layer than blue.
  list.AddSprite({.sprite = blue, .position = {0.5f, 0}, .size = {1, 1}, .sortingLayer = 1});
  list.AddSprite({.sprite = red, .position = {0, 0}, .size = {1, 1}, .orderInLayer = 5});
  list.AddSprite({.sprite = kNoSprite, .position = {0, 0}, .size = {3, 3},
                  .tint = Color(0, 1, 0, 1), .orderInLayer = 4});
  EXPECT_EQ(Rgb(PixelAt(470, 320)), kRed);    // red over the green quad
  EXPECT_EQ(Rgb(PixelAt(500, 320)), kBlue);   // blue over red
  EXPECT_EQ(Rgb(PixelAt(400, 320)), 0x00FF00FFu);
  EXPECT_EQ(Rgb(PixelAt(300, 320)), 0x000000FFu);

  // Moving the camera right by one unit moves everything 64 pixels left.
  list.camera.center = {1, 0};
  Redraw();
  EXPECT_EQ(Rgb(PixelAt(470 - 64, 320)), kRed);
}

TEST_F(DrawListRendererTest, AClippedWorldSpriteShowsOnlyInsideItsClipAfterTheDepthSort) {
  // Two red squares two units wide; the one on the higher layer is submitted first and clipped
  // to the screen below y = 320 (the world's y = 0), as a water line would cut a wading figure.
  list.PushClip(list.camera.WorldToScreen({-10, -10, 20, 10}, {960, 640}));
  list.AddSprite({.sprite = red, .position = {-2, 0}, .size = {2, 2}, .sortingLayer = 1});
  list.PopClip();
  list.AddSprite({.sprite = blue, .position = {2, 0}, .size = {2, 2}});
  EXPECT_EQ(Rgb(PixelAt(352, 300)), kRed);          // below the line
  EXPECT_EQ(Rgb(PixelAt(352, 340)), 0x000000FFu);   // above it: clipped away
  EXPECT_EQ(Rgb(PixelAt(608, 340)), kBlue);         // the unclipped one drawn after it
  EXPECT_EQ(Rgb(PixelAt(608, 300)), kBlue);
}

TEST_F(DrawListRendererTest, CanvasItemsUseBottomLeftPixelsFillsAndClips) {
  list.AddSolidRect({10, 10, 20, 20}, Color(0, 1, 0, 1));
  // A quarter, clockwise from the top: the top-right quadrant of the square.
  list.AddImage({.sprite = red, .rect = {100, 100, 100, 100},
                 .fill = {.method = FillMethod::Radial360, .amount = 0.25f,
                          .origin = FillOrigin::Top, .clockwise = true}});
  list.AddImage({.sprite = blue, .rect = {300, 100, 100, 100},
                 .fill = {.method = FillMethod::Horizontal, .amount = 0.5f,
                          .origin = FillOrigin::Left}});
  list.PushClip({500, 100, 50, 50});
  list.AddSolidRect({500, 100, 100, 100}, Color(1, 1, 1, 1));
  list.PopClip();
  EXPECT_EQ(Rgb(PixelAt(20, 20)), 0x00FF00FFu);
  EXPECT_EQ(Rgb(PixelAt(20, 35)), 0x000000FFu);
  EXPECT_EQ(Rgb(PixelAt(175, 175)), kRed);
  EXPECT_EQ(Rgb(PixelAt(125, 175)), 0x000000FFu);
  EXPECT_EQ(Rgb(PixelAt(175, 125)), 0x000000FFu);
  EXPECT_EQ(Rgb(PixelAt(320, 150)), kBlue);
  EXPECT_EQ(Rgb(PixelAt(380, 150)), 0x000000FFu);
  EXPECT_EQ(Rgb(PixelAt(520, 120)), 0xFFFFFFFFu);
  EXPECT_EQ(Rgb(PixelAt(570, 120)), 0x000000FFu);  // outside the clip
}

TEST_F(DrawListRendererTest, TiledSpritesRepeatAtTheirNaturalSizeAndFlipsMirror) {
  SpriteImage stripe = Solid("stripe", 2, 1, kRed, 2);  // one unit wide: red then blue
  stripe.rgba[1] = kBlue;
  const SpriteId id = library.Add(stripe);
  list.AddSprite({.sprite = id, .position = {0, 0}, .size = {3, 1}, .mode = ImageMode::Tiled});
  // 3 units from x = 384 to 576; each unit is 32 px red then 32 px blue.
  EXPECT_EQ(Rgb(PixelAt(390, 320)), kRed);
  EXPECT_EQ(Rgb(PixelAt(430, 320)), kBlue);
  EXPECT_EQ(Rgb(PixelAt(454, 320)), kRed);
  EXPECT_EQ(Rgb(PixelAt(570, 320)), kBlue);

  // Flipped in x about its centre: blue on the left, pixel-exact at the texel edge.
  list.AddSprite({.sprite = id, .position = {0, 2}, .size = {2, 1}, .flipX = true});
  Redraw();
  EXPECT_EQ(Rgb(PixelAt(417, 448)), kBlue);
  EXPECT_EQ(Rgb(PixelAt(479, 448)), kBlue);
  EXPECT_EQ(Rgb(PixelAt(480, 448)), kRed);
}

TEST_F(DrawListRendererTest, TextDrawsInsideItsRectAndTexturesAreMadeOnce) {
  std::vector<RichTextRun> runs;
  RichText::Parse("Harbour <b><#FFCC00FF>Siege</color></b>", {.size = 32}, runs);
  list.AddText({100, 300, 400, 60}, {.alignment = TextAlignment::MiddleLeft}, runs);
  list.AddSprite({.sprite = red, .position = {0, 0}, .size = {1, 1}});
  int lit = 0, litOutside = 0;
  for (int y = 250; y < 400; ++y) {
    for (int x = 50; x < 600; ++x) {
      const bool inside = x >= 100 && x < 500 && y >= 300 && y < 360;
      const bool onSprite = x >= 448 && x < 512 && y >= 288 && y < 352;
      if (onSprite || Rgb(PixelAt(x, y)) == 0x000000FFu) continue;
      (inside ? lit : litOutside)++;
    }
  }
  EXPECT_GT(lit, 300);
  EXPECT_EQ(litOutside, 0);
  const auto* text = dynamic_cast<SdlText*>(&host.TextMeasurer());
  ASSERT_NE(text, nullptr);
  const int renders = text->RenderCount();
  EXPECT_EQ(renders, 2);  // "Harbour " and "Siege"
  for (int frame = 0; frame < 3; ++frame) host.Render(list);
  EXPECT_EQ(text->RenderCount(), renders);
  EXPECT_EQ(host.Renderer()->Atlas().BuildCount(), 1);
  library.Add(Solid("green", 1, 1, 0x00FF00FFu, 1));
  host.Render(list);
  EXPECT_EQ(host.Renderer()->Atlas().BuildCount(), 2);
}

TEST_F(DrawListRendererTest, ScreenshotWritesAPng) {
  list.AddSprite({.sprite = red, .position = {0, 0}, .size = {2, 2}});
  host.Render(list);
  const char* path = HS_BINARY_DIR "/renderer_test_screenshot.png";
  ASSERT_TRUE(host.Screenshot(path)) << host.Error();
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  ASSERT_NE(file, nullptr);
  unsigned char magic[8] = {};
  EXPECT_EQ(SDL_RWread(file, magic, 1, 8), 8u);
  SDL_RWclose(file);
  EXPECT_EQ(magic[1], 'P');
  EXPECT_EQ(magic[2], 'N');
  EXPECT_EQ(magic[3], 'G');
  std::remove(path);
  EXPECT_FALSE(host.Screenshot(HS_BINARY_DIR "/no/such/folder/shot.png"));
}

}  // namespace
}  // namespace hs
