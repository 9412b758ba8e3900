// The software renderer's shortcuts (pre-scaled sprite copies and the backdrop) draw what the
// plain path draws: every pixel within 3 of 255 in each channel (1:1 and scaled blending round
// partly transparent pixels differently), frame after frame, for the kinds of item the game
// draws: pixel art scaled by an uneven factor, flipped, tinted, tiled with a cut edge, off the
// screen's edge, between turned sprites, and on the canvas. A clipped sprite shows inside its
// clip exactly what it shows unclipped (the plain path samples a scaled sprite cut by a clip
// afresh, a texel off at times, so it is not the yardstick there).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/services/draw_list.hpp"
#include "platform/sdl/draw_list_renderer.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "sdl_test_env.hpp"

namespace hs {
namespace {

// A w x h sprite of distinct colours, so a pixel sampled from the wrong texel shows; every
// seventh pixel half transparent and every eleventh clear.
SpriteImage Pattern(const char* name, int w, int h, float ppu) {
  SpriteImage image;
  image.name = name;
  image.width = w;
  image.height = h;
  image.pixelsPerUnit = ppu;
  for (int i = 0; i < w * h; ++i) {
    const std::uint32_t rgb = (static_cast<std::uint32_t>(i) * 2654435761u) & 0xFFFFFF00u;
    const std::uint32_t alpha = i % 11 == 0 ? 0x00u : i % 7 == 0 ? 0x80u : 0xFFu;
    image.rgba.push_back(rgb | alpha);
  }
  return image;
}

// 960x640 through the software renderer; half-height 5 gives 64 pixels a unit, and sprites of
// 18 pixels a unit are drawn 3.56 times their size.
class SoftwareShortcutsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::UseHeadlessSdlDrivers();
    figure = library.Add(Pattern("figure", 16, 24, 18));
    tile = library.Add(Pattern("tile", 32, 16, 18));
    ASSERT_TRUE(host.Init({.software = true, .fontDir = HS_BINARY_DIR "/assets/fonts",
                           .sprites = &library}))
        << host.Error();
    ASSERT_TRUE(host.SoftwareRenderer());
    list.clearColor = Color(0.1f, 0.1f, 0.2f, 1.0f);
    list.camera = {.center = {0.1f, 0.05f}, .halfHeight = 5};
  }

  // The harbour in miniature: a still backdrop strip, figures on top.
  void FillScene(float shift) {
    list.Clear();
    list.clearColor = Color(0.1f, 0.1f, 0.2f, 1.0f);
    list.camera = {.center = {0.1f, 0.05f}, .halfHeight = 5};
    list.AddSprite({.sprite = tile, .position = {-9.3f, -4.1f}, .size = {18.7f, 3.3f},
                    .mode = ImageMode::Tiled});
    list.AddSprite({.sprite = tile, .position = {-8.9f + shift, 0.2f}, .size = {7.3f, 1.9f},
                    .mode = ImageMode::Tiled, .sortingLayer = 1});
    const struct {
      Vector2 at;
      bool flipX, flipY;
      Color tint;
      float rotation;
    } figures[] = {
        {{-3.3f, -1.7f}, false, false, Color::White(), 0.0f},
        {{-1.9f + shift, -1.6f}, true, false, Color::White(), 0.0f},
        {{-0.4f, 1.3f}, false, true, Color(0.9f, 0.5f, 0.3f, 1.0f), 0.0f},
        {{1.1f, -0.2f}, true, true, Color(1.0f, 1.0f, 1.0f, 0.6f), 0.0f},
        {{2.0f, 0.3f}, false, false, Color::White(), 30.0f},  // turned: plain path between
        {{2.6f, 0.4f}, false, false, Color::White(), 0.0f},
        {{-7.3f, 2.1f}, false, false, Color::White(), 0.0f},  // over the left edge
    };
    std::int16_t order = 0;
    for (const auto& f : figures) {
      list.AddSprite({.sprite = figure, .position = f.at, .size = {16.0f / 18, 24.0f / 18},
                      .rotation = f.rotation, .tint = f.tint, .flipX = f.flipX,
                      .flipY = f.flipY, .sortingLayer = 2, .orderInLayer = order++});
    }
    list.AddImage({.sprite = figure, .rect = {700.3f, 40.6f, 77.0f, 115.5f}});
    list.AddImage({.sprite = figure, .rect = {800.0f, 40.0f, 64.0f, 96.0f},
                   .color = Color(0.5f, 1.0f, 0.5f, 0.8f)});
  }

  // The largest channel difference between `a` and `b` inside (or, with `inside` false,
  // outside) the screen rect `r` (origin bottom left).
  static int LargestDifference(const std::vector<std::uint32_t>& a,
                               const std::vector<std::uint32_t>& b, DrawRect r, bool inside) {
    int largest = 0;
    for (int y = 0; y < 640; ++y) {
      for (int x = 0; x < 960; ++x) {
        const bool in = x >= r.x && x < r.XMax() && 639 - y >= r.y && 639 - y < r.YMax();
        if (in != inside) continue;
        const std::size_t i = static_cast<std::size_t>(y * 960 + x);
        for (int shift = 8; shift < 32; shift += 8) {
          largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xFFu) -
                                               static_cast<int>((b[i] >> shift) & 0xFFu)));
        }
      }
    }
    return largest;
  }

  std::vector<std::uint32_t> Draw(bool shortcuts) {
    host.Renderer()->SetSoftwareShortcuts(shortcuts);
    host.Render(list);
    std::vector<std::uint32_t> pixels(960u * 640u, 0u);
    SDL_RenderReadPixels(SDL_GetRenderer(host.Window()), nullptr, SDL_PIXELFORMAT_RGBA8888,
                         pixels.data(), 960 * 4);
    host.Present();
    return pixels;
  }

  void ExpectSameAsPlain(const char* when) {
    const std::vector<std::uint32_t> plain = Draw(false);
    const std::vector<std::uint32_t> fast = Draw(true);
    EXPECT_LE(LargestDifference(plain, fast, {0, 0, 960, 640}, true), 3) << when;
  }

  SpriteLibrary library;
  SpriteId figure = kNoSprite, tile = kNoSprite;
  SdlHost host;
  DrawList list;
};

TEST_F(SoftwareShortcutsTest, TheShortcutsDrawThePixelsOfThePlainPathFrameAfterFrame) {
  for (int frame = 0; frame < 4; ++frame) {
    FillScene(0.37f * static_cast<float>(frame));  // the upper strip and a figure move
    ExpectSameAsPlain(("frame " + std::to_string(frame)).c_str());
  }
  const DrawListRenderer& renderer = *host.Renderer();
  EXPECT_GT(renderer.ScaledSprites().ImageCount(), 6);
  // The still strip held still from the second frame on: drawn once into the backdrop.
  EXPECT_EQ(renderer.Backdrop().Redraws(), 1);
}

TEST_F(SoftwareShortcutsTest, AClippedSpriteShowsInsideItsClipWhatItShowsUnclipped) {
  const DrawRect clip{400, 100, 90, 120};
  const WorldSprite wading{.sprite = figure, .position = {-1.0f, -2.5f}, .size = {1.5f, 2.2f},
                           .sortingLayer = 3};
  FillScene(0.0f);
  const std::vector<std::uint32_t> without = Draw(false);
  list.AddSprite(wading);
  const std::vector<std::uint32_t> unclipped = Draw(false);
  FillScene(0.0f);
  list.PushClip(clip);
  list.AddSprite(wading);
  list.PopClip();
  const std::vector<std::uint32_t> clipped = Draw(true);
  EXPECT_LE(LargestDifference(clipped, unclipped, clip, true), 3);
  EXPECT_LE(LargestDifference(clipped, without, clip, false), 3);
}

TEST_F(SoftwareShortcutsTest, TheBackdropIsDrawnAgainWhenItsItemsOrTheViewChange) {
  for (int frame = 0; frame < 3; ++frame) {
    FillScene(0.0f);
    ExpectSameAsPlain("settling");
  }
  const BackdropCache& backdrop = host.Renderer()->Backdrop();
  const int settled = backdrop.Redraws();
  EXPECT_GE(settled, 1);

  FillScene(0.0f);
  list.AddSprite({.sprite = figure, .position = {0.0f, -3.0f}, .size = {2, 2},
                  .sortingLayer = -1});  // a new first item under everything
  for (int frame = 0; frame < 3; ++frame) ExpectSameAsPlain("a new item beneath");
  EXPECT_GT(backdrop.Redraws(), settled);

  const int beforeMove = backdrop.Redraws();
  FillScene(0.0f);
  list.camera.center = {0.6f, 0.05f};
  for (int frame = 0; frame < 3; ++frame) ExpectSameAsPlain("the camera moved");
  EXPECT_GT(backdrop.Redraws(), beforeMove);
}

}  // namespace
}  // namespace hs
