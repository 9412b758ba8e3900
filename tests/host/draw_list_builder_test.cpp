/*
 * Builds small scenes in a headless engine and checks the draw list that comes out of them. Each
 * test sets up objects and canvases, lets the builder run, either through a whole frame or by a
 * direct `Build()` call, and then reads the list back by kind: camera, world sprites, canvas
 * items, images, texts and text runs. The fixture supplies the engine, a sprite library and two
 * plain sprites. The expected numbers are in screen pixels for canvas elements and in world units
 * for sprites, so a change of scale or origin shows up at once.
 */
#include <gtest/gtest.h>

#include "host/camera.hpp"
#include "host/canvas_group.hpp"
#include "host/draw_list_builder.hpp"
#include "host/image.hpp"
#include "host/sprite.hpp"
#include "host/sprite_renderer.hpp"
#include "host/text.hpp"
#include "ui_fixture.hpp"

namespace hs {
namespace {

// Members initialise in the order they are declared, so `sprites` has to stay above `builder`,
// `coin` and `ring`, which all use it while they are being constructed.
class DrawListBuilderTest : public test::UiTest {
 protected:
  SpriteLibrary sprites;
  DrawListBuilder builder{engine, sprites};
  // 64 pixels are 8 x 8, and at 16 pixels per unit the sprite measures half a world unit each way.
  SpriteId coin = sprites.Add({.name = "coin",
                               .width = 8,
                               .height = 8,
                               .rgba = std::vector<std::uint32_t>(64, 0xFFFFFFFFu),
                               .pixelsPerUnit = 16.0f});
  // Names no pixels per unit; the tiled test further down expects 16 for this sprite, which pins
  // the default.
  SpriteId ring = sprites.Add({.name = "ring",
                               .width = 16,
                               .height = 16,
                               .rgba = std::vector<std::uint32_t>(256, 0xFFFFFFFFu)});
};

// Runs one complete scene through a real frame, so it also covers the frame itself filling the
// list: `Build()` is not called here.
TEST_F(DrawListBuilderTest, ASmallSceneGivesTheCameraTheWorldSpriteAndTheCanvasItems) {
  SceneObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.SetPosition({1, 2, -10});
  cameraObject.AddComponent<Camera>().SetOrthographicSize(6);

  SceneObject& coinObject = engine.CreateObject("Coin");
  coinObject.SetPosition({3, 4, 0});
  // The sign and the size of the scale travel separately: the size comes out positive and the
  // minus sign on x becomes `flipX`.
  coinObject.SetLocalScale({-2, 2, 1});
  auto& renderer = coinObject.AddComponent<SpriteRenderer>();
  renderer.SetSprite(coin);
  renderer.SetSortingOrder(7);

  Canvas& canvas = MakeCanvas("Canvas", {480, 320});  // 960 x 640: scale 2
  RectTransform& health = MakeRect(canvas.Object(), "Health", {-200, 100}, {40, 40});
  auto& image = health.Object().AddComponent<Image>();
  image.SetSprite(ring);
  image.SetType(Image::Type::Filled);
  image.SetFillMethod(Image::FillMethod::Radial360);
  image.SetFillAmount(1.7f);  // clamped
  image.SetFillAmount(90.0f / 150.0f);
  RectTransform& score = MakeRect(canvas.Object(), "Score", {0, 140}, {200, 30});
  auto& label = score.Object().AddComponent<Text>();
  // The colour tag cuts the label into two runs, "Score " in the label's own colour and "12" in
  // red. The tags themselves must not show up in any run's text.
  label.SetText("Score <#FF0000FF>12</color>");
  label.SetFontSize(20);
  label.SetColor({1, 1, 1, 0.5f});
  label.SetAlignment(TextAlignment::MiddleCenter);
  label.SetWordWrapping(false);

  runner.Step();
  const DrawList& list = builder.List();
  EXPECT_EQ(list.camera.center, Vector2(1, 2));
  EXPECT_FLOAT_EQ(list.camera.halfHeight, 6.0f);

  ASSERT_EQ(list.Sprites().size(), 1u);
  const WorldSprite& s = list.Sprites()[0];
  EXPECT_EQ(s.sprite, coin);
  EXPECT_EQ(s.position, Vector2(3, 4));
  EXPECT_EQ(s.size, Vector2(1, 1));  // 8 px / 16 ppu x 2
  EXPECT_TRUE(s.flipX);              // mirrored by the negative scale
  EXPECT_EQ(s.orderInLayer, 7);

  // `CanvasItems()` keeps the drawing order across kinds, while images and texts sit in lists of
  // their own. The text is therefore item 1 but entry 0 of `Texts()`.
  ASSERT_EQ(list.CanvasItems().size(), 2u);
  ASSERT_EQ(list.CanvasItems()[0].kind, CanvasItemKind::Image);
  const CanvasImage& ringItem = list.Images()[0];
  // Canvas centre (480, 320) plus the offset (-200, 100) times 2, minus half of the 80 pixel size,
  // gives the corner (40, 480). A positive canvas y makes the pixel y larger.
  EXPECT_EQ(ringItem.rect, (DrawRect{480 - 400 - 40, 320 + 200 - 40, 80, 80}));
  EXPECT_EQ(ringItem.fill.method, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(ringItem.fill.amount, 0.6f);
  EXPECT_FLOAT_EQ(ringItem.pixelScale, 2.0f);

  ASSERT_EQ(list.CanvasItems()[1].kind, CanvasItemKind::Text);
  const TextLabel& text = list.Texts()[0];
  EXPECT_EQ(text.rect, (DrawRect{480 - 200, 320 + 280 - 30, 400, 60}));
  EXPECT_EQ(text.layout.alignment, TextAlignment::MiddleCenter);
  EXPECT_FALSE(text.layout.wrap);
  const auto runs = list.RunsOf(text);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(list.TextOf(runs[0]), "Score ");
  EXPECT_EQ(runs[0].color, Color(1, 1, 1, 0.5f));
  EXPECT_FLOAT_EQ(runs[0].size, 40.0f);  // canvas units x scale factor
  EXPECT_EQ(list.TextOf(runs[1]), "12");
  EXPECT_EQ(runs[1].color, Color(1, 0, 0, 0.5f));  // the tag's colour, faded with the label
}

// Six images are made and two survive, `shown` and `faded`. The others each drop out for a
// different reason: disabled, scaled to zero, filled to zero, or lying outside the screen.
TEST_F(DrawListBuilderTest, HiddenDisabledAndFadedElementsAreLeftOut) {
  Canvas& canvas = MakeCanvas();
  auto& shown = MakeRect(canvas.Object(), "Shown", {}, {10, 10}).Object().AddComponent<Image>();
  MakeRect(canvas.Object(), "Off", {}, {10, 10}).Object().AddComponent<Image>().SetEnabled(false);
  SceneObject& shrunk = MakeRect(canvas.Object(), "Shrunk", {}, {10, 10}).Object();
  shrunk.AddComponent<Image>();
  shrunk.SetLocalScale({0, 0, 0});  // hidden by a scale transition
  SceneObject& empty = MakeRect(canvas.Object(), "Empty", {}, {10, 10}).Object();
  auto& drained = empty.AddComponent<Image>();
  drained.SetType(Image::Type::Filled);
  drained.SetFillAmount(0.0f);
  // A screen parked off-screen by its transition.
  MakeRect(canvas.Object(), "Parked", {0, -1000}, {100, 100}).Object().AddComponent<Image>();
  SceneObject& faded = MakeRect(canvas.Object(), "Faded", {}, {10, 10}).Object();
  // The group's alpha multiplies the image's own: 0.25 x 0.5 = 0.125.
  faded.AddComponent<CanvasGroup>().SetAlpha(0.25f);
  faded.AddComponent<Image>().SetColor({1, 1, 1, 0.5f});

  builder.Build();
  const DrawList& list = builder.List();
  ASSERT_EQ(list.Images().size(), 2u);
  EXPECT_EQ(list.Images()[0].color, shown.GetColor());
  EXPECT_FLOAT_EQ(list.Images()[1].color.a, 0.125f);
}

// `Top` is created first but has the higher sorting order, so a list in creation order would fail
// the colour checks.
TEST_F(DrawListBuilderTest, CanvasesDrawBySortOrderAndWorldDrawablesAndHooksJoinTheWorldPass) {
  Canvas& top = MakeCanvas("Top");
  top.SetSortingOrder(1);
  MakeRect(top.Object(), "Dialog", {}, {10, 10})
      .Object()
      .AddComponent<Image>()
      .SetColor(Color::Black());
  Canvas& bottom = MakeCanvas("Bottom");
  MakeRect(bottom.Object(), "Hud", {}, {10, 10}).Object().AddComponent<Image>();

  SceneObject& water = engine.CreateObject("Water");
  auto& tiles = water.AddComponent<SpriteRenderer>();
  tiles.SetSprite(ring);
  tiles.SetDrawMode(SpriteRenderer::DrawMode::Tiled);
  // In tiled mode the size set here is the one that reaches the list; the sprite's own 16 x 16
  // pixels do not decide it.
  tiles.SetSize({70, 2});
  tiles.SetSortingLayer(-1);
  // The hook gets the list while it is being built and adds a sprite of its own, which ends up
  // behind the water's entry in the list.
  builder.AddWorldHook([](DrawList& list) { list.AddSprite({.position = {9, 9}}); });

  builder.Build();
  const DrawList& list = builder.List();
  ASSERT_EQ(list.Images().size(), 2u);
  EXPECT_EQ(list.Images()[0].color, Color::White());  // the HUD canvas first
  EXPECT_EQ(list.Images()[1].color, Color::Black());
  ASSERT_EQ(list.Sprites().size(), 2u);
  EXPECT_EQ(list.Sprites()[0].mode, ImageMode::Tiled);
  EXPECT_EQ(list.Sprites()[0].size, Vector2(70, 2));
  EXPECT_FLOAT_EQ(list.Sprites()[0].pixelsPerUnit, 16.0f);
  EXPECT_EQ(list.Sprites()[0].sortingLayer, -1);
  EXPECT_EQ(list.Sprites()[1].position, Vector2(9, 9));
}

// The tint is multiplied in per channel while building: red 0.5 x 0.5 = 0.25, green and blue 1 x
// 0.5 = 0.5. Writing it back to the image would darken the colour again on every build.
TEST_F(DrawListBuilderTest, TheTintMultipliesTheColourOnlyInTheDrawList) {
  Canvas& canvas = MakeCanvas();
  auto& image = MakeRect(canvas.Object(), "Play", {}, {10, 10}).Object().AddComponent<Image>();
  image.SetColor({0.5f, 1, 1, 1});
  image.SetTint({0.5f, 0.5f, 0.5f, 1});
  builder.Build();
  EXPECT_EQ(builder.List().Images()[0].color, Color(0.25f, 0.5f, 0.5f, 1));
  EXPECT_EQ(image.GetColor(), Color(0.5f, 1, 1, 1));  // the colour itself is untouched
}

}  // namespace
}  // namespace hs
