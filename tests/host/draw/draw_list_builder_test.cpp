/*
 * Builds small scenes and checks the draw list that DrawListBuilder makes of them: the camera, the
 * sprites of the world, and the images and texts of the canvases. A test either calls Build()
 * itself or runs a frame, which builds the list as well, and then reads List(). The builder
 * carries knowledge from one frame to the next, so two tests make a long series of edits and
 * compare its list after each one with that of a builder made on the spot.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

#include "host/render/camera.hpp"
#include "host/ui/canvas_group.hpp"
#include "host/draw/draw_list_builder.hpp"
#include "host/ui/image.hpp"
#include "host/services/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/text.hpp"
#include "host/ui/ui_fixture.hpp"

namespace hs {
namespace {

class DrawListBuilderTest : public test::UiTest {
 protected:
  // Declared first because the builder and both sprite ids below are made from it, and members are
  // initialised in order.
  SpriteLibrary sprites;
  DrawListBuilder builder{engine, sprites};
  // 8 pixels at 16 per unit make the coin half a world unit wide; the 64 entries are its 8 x 8
  // pixels.
  SpriteId coin = sprites.Add({.name = "coin",
                               .width = 8,
                               .height = 8,
                               .rgba = std::vector<std::uint32_t>(64, 0xFFFFFFFFu),
                               .pixelsPerUnit = 16.0f});
  // Gives no pixels per unit, so the ring takes the default, which the tiled test below expects to
  // be 16.
  SpriteId ring = sprites.Add({.name = "ring",
                               .width = 16,
                               .height = 16,
                               .rgba = std::vector<std::uint32_t>(256, 0xFFFFFFFFu)});
};

TEST_F(DrawListBuilderTest, ASmallSceneGivesTheCameraTheWorldSpriteAndTheCanvasItems) {
  SceneObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.SetPosition({1, 2, -10});
  cameraObject.AddComponent<Camera>().SetOrthographicSize(6);

  SceneObject& coinObject = engine.CreateObject("Coin");
  coinObject.SetPosition({3, 4, 0});
  // The negative x has to come out as a flip, with the size staying positive.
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
  // Replaces the value above, so the list has to show 90 / 150 = 0.6.
  image.SetFillAmount(90.0f / 150.0f);
  RectTransform& score = MakeRect(canvas.Object(), "Score", {0, 140}, {200, 30});
  auto& label = score.Object().AddComponent<Text>();
  // The tag splits the label into two runs and must not show up in the text of either.
  label.SetText("Score <#FF0000FF>12</color>");
  label.SetFontSize(20);
  label.SetColor({1, 1, 1, 0.5f});
  label.SetAlignment(TextAlignment::MiddleCenter);
  label.SetWordWrapping(false);

  // No call to Build() is needed here, as the frame fills the list.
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

  ASSERT_EQ(list.CanvasItems().size(), 2u);
  ASSERT_EQ(list.CanvasItems()[0].kind, CanvasItemKind::Image);
  const CanvasImage& ringItem = list.Images()[0];
  // The canvas centre is at (480, 320) in pixels. The offset (-200, 100) doubles to (-400, 200)
  // and the size to 80 x 80, and taking off half the size gives the corner with the lowest
  // coordinates.
  EXPECT_EQ(ringItem.rect, (DrawRect{480 - 400 - 40, 320 + 200 - 40, 80, 80}));
  EXPECT_EQ(ringItem.fill.method, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(ringItem.fill.amount, 0.6f);
  EXPECT_FLOAT_EQ(ringItem.pixelScale, 2.0f);

  ASSERT_EQ(list.CanvasItems()[1].kind, CanvasItemKind::Text);
  const TextLabel& text = list.Texts()[0];
  // The same sum: the offset 140 becomes 280, the size 400 x 60, and its halves, 200 and 30, come
  // off.
  EXPECT_EQ(text.rect, (DrawRect{480 - 200, 320 + 280 - 30, 400, 60}));
  EXPECT_EQ(text.layout.alignment, TextAlignment::MiddleCenter);
  EXPECT_FALSE(text.layout.wrap);
  const auto runs = list.RunsOf(text);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(list.TextOf(runs[0]), "Score ");
  EXPECT_EQ(runs[0].color, Color(1, 1, 1, 0.5f));
  EXPECT_FLOAT_EQ(runs[0].size, 40.0f);  // canvas units x scale factor
  EXPECT_EQ(list.TextOf(runs[1]), "12");
  // The tag asks for full alpha, and the label's 0.5 still applies on top of it.
  EXPECT_EQ(runs[1].color, Color(1, 0, 0, 0.5f));  // the tag's colour, faded with the label
}

TEST_F(DrawListBuilderTest, HiddenDisabledAndFadedElementsAreLeftOut) {
  Canvas& canvas = MakeCanvas();
  // The one plain image, which shows that the canvas itself draws and that the others are missing
  // for their own reasons.
  auto& shown = MakeRect(canvas.Object(), "Shown", {}, {10, 10}).Object().AddComponent<Image>();
  MakeRect(canvas.Object(), "Off", {}, {10, 10}).Object().AddComponent<Image>().SetEnabled(false);
  SceneObject& shrunk = MakeRect(canvas.Object(), "Shrunk", {}, {10, 10}).Object();
  shrunk.AddComponent<Image>();
  shrunk.SetLocalScale({0, 0, 0});  // hidden by a scale transition
  SceneObject& empty = MakeRect(canvas.Object(), "Empty", {}, {10, 10}).Object();
  auto& drained = empty.AddComponent<Image>();
  drained.SetType(Image::Type::Filled);
  // A filled image with an amount of 0 covers no area, so it has nothing to draw.
  drained.SetFillAmount(0.0f);
  // A screen parked off-screen by its transition.
  MakeRect(canvas.Object(), "Parked", {0, -1000}, {100, 100}).Object().AddComponent<Image>();
  SceneObject& faded = MakeRect(canvas.Object(), "Faded", {}, {10, 10}).Object();
  faded.AddComponent<CanvasGroup>().SetAlpha(0.25f);
  faded.AddComponent<Image>().SetColor({1, 1, 1, 0.5f});

  // Builds without running a frame, so the list has to follow from the state of the objects alone.
  builder.Build();
  const DrawList& list = builder.List();
  // Of the six images only Shown and Faded remain, in the order in which they were made.
  ASSERT_EQ(list.Images().size(), 2u);
  EXPECT_EQ(list.Images()[0].color, shown.GetColor());
  // The group's alpha of 0.25 times the image's own 0.5.
  EXPECT_FLOAT_EQ(list.Images()[1].color.a, 0.125f);
}

TEST_F(DrawListBuilderTest, CanvasesDrawBySortOrderAndWorldDrawablesAndHooksJoinTheWorldPass) {
  // Made before the other canvas but sorted after it, so drawing in order of creation would fail
  // the test.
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
  // In tiled mode the size comes from here and not from the picture, which would be 16 px / 16 = 1
  // unit wide.
  tiles.SetSize({70, 2});
  tiles.SetSortingLayer(-1);
  // A hook writes straight into the list, and its sprite lands behind those of the renderers.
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
  // The hook's sprite, recognised by its position.
  EXPECT_EQ(list.Sprites()[1].position, Vector2(9, 9));
}

TEST_F(DrawListBuilderTest, TheTintMultipliesTheColourOnlyInTheDrawList) {
  Canvas& canvas = MakeCanvas();
  auto& image = MakeRect(canvas.Object(), "Play", {}, {10, 10}).Object().AddComponent<Image>();
  image.SetColor({0.5f, 1, 1, 1});
  image.SetTint({0.5f, 0.5f, 0.5f, 1});
  builder.Build();
  // Channel by channel: 0.5 x 0.5 = 0.25 for red and 1 x 0.5 for green and blue, with alpha left
  // at 1.
  EXPECT_EQ(builder.List().Images()[0].color, Color(0.25f, 0.5f, 0.5f, 1));
  EXPECT_EQ(image.GetColor(), Color(0.5f, 1, 1, 1));  // the colour itself is untouched
}

// A component the builder has no use for.
class Bystander : public Component {};

// The bits of a float, so that -0 and 0 (or two NaNs) are told apart.
std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

// Compares the floats by their bits, which also tells a -0 from a 0, and the remaining fields by
// value.
void ExpectSameSprite(const WorldSprite& a, const WorldSprite& e) {
  EXPECT_EQ(a.sprite, e.sprite);
  // Both arrays must name the same fields in the same order, because a failure reports only the
  // index k. A float field added to WorldSprite has to go into both.
  const float af[] = {a.position.x, a.position.y, a.size.x, a.size.y, a.rotation, a.tint.r,
                      a.tint.g, a.tint.b, a.tint.a, a.pixelsPerUnit, a.fill.amount};
  const float ef[] = {e.position.x, e.position.y, e.size.x, e.size.y, e.rotation, e.tint.r,
                      e.tint.g, e.tint.b, e.tint.a, e.pixelsPerUnit, e.fill.amount};
  for (std::size_t k = 0; k < std::size(af); ++k) EXPECT_EQ(Bits(af[k]), Bits(ef[k])) << k;
  EXPECT_EQ(a.flipX, e.flipX);
  EXPECT_EQ(a.flipY, e.flipY);
  EXPECT_EQ(a.mode, e.mode);
  EXPECT_EQ(a.fill.method, e.fill.method);
  EXPECT_EQ(a.sortingLayer, e.sortingLayer);
  EXPECT_EQ(a.orderInLayer, e.orderInLayer);
}

// The text in after names the edit that came before, so a failure in a long series can be traced
// to its step.
void ExpectSameList(const DrawList& actual, const DrawList& expected, const std::string& after) {
  SCOPED_TRACE("after " + after);
  // The sizes are asserted because the loops below index both lists. A failed assertion leaves
  // only this function, and the caller goes on with its next edit.
  ASSERT_EQ(actual.WorldItems().size(), expected.WorldItems().size());
  for (std::size_t i = 0; i < actual.WorldItems().size(); ++i) {
    const WorldItem& a = actual.WorldItems()[i];
    const WorldItem& e = expected.WorldItems()[i];
    EXPECT_EQ(a.kind, e.kind);
    // Equal indices matter as much as equal sprites, since an item refers to its drawable by
    // position.
    EXPECT_EQ(a.index, e.index);
    EXPECT_EQ(a.clip, e.clip);
    EXPECT_EQ(a.sortingLayer, e.sortingLayer);
    EXPECT_EQ(a.orderInLayer, e.orderInLayer);
  }
  ASSERT_EQ(actual.Sprites().size(), expected.Sprites().size());
  for (std::size_t i = 0; i < actual.Sprites().size(); ++i) {
    SCOPED_TRACE("sprite " + std::to_string(i));
    ExpectSameSprite(actual.Sprites()[i], expected.Sprites()[i]);
  }
  ASSERT_EQ(actual.CanvasItems().size(), expected.CanvasItems().size());
  ASSERT_EQ(actual.Images().size(), expected.Images().size());
  for (std::size_t i = 0; i < actual.Images().size(); ++i) {
    // Images are compared by rectangle and colour only, and canvas items by their number.
    EXPECT_EQ(actual.Images()[i].rect, expected.Images()[i].rect);
    EXPECT_EQ(actual.Images()[i].color, expected.Images()[i].color);
  }
}

// The builder keeps what it learnt about the hierarchy from frame to frame; after every kind
// of change between frames its list must be the one a builder that never drew before makes.
TEST_F(DrawListBuilderTest, AfterAnyChangeOfTheHierarchyTheListIsTheOneAFreshBuilderMakes) {
  // Gives each renderer a sorting order of its own, so two sprites that changed places cannot pass
  // for each other.
  int order = 0;
  auto sprite = [&](SceneObject& o) -> SpriteRenderer& {
    auto& r = o.AddComponent<SpriteRenderer>();
    r.SetSprite(coin);
    r.SetSortingOrder(++order);
    return r;
  };
  SceneObject& a = engine.CreateObject("A");
  sprite(a);
  SceneObject& a1 = a.CreateChild("A1");
  a1.SetLocalPosition({1, 0, 0});
  sprite(a1);
  SceneObject& a2 = a.CreateChild("A2");
  a2.SetLocalPosition({2, 0, 0});
  sprite(a2);
  SceneObject& b = engine.CreateObject("B");
  b.SetPosition({0, 3, 0});
  // One bystander goes in before the renderer and one after it, so the edits take components out
  // of a list that mixes drawn and undrawn ones.
  b.AddComponent<Bystander>();
  sprite(b);
  b.AddComponent<Bystander>();
  Canvas& canvas = MakeCanvas("Canvas");
  SceneObject& panel = MakeRect(canvas.Object(), "Panel", {}, {200, 100}).Object();
  panel.AddComponent<Image>().SetColor({1, 0, 0, 1});
  SceneObject& button = MakeRect(panel, "Button", {20, 0}, {40, 20}).Object();
  button.AddComponent<Image>();

  // The edits build on each other and their order matters: the renderer of B is destroyed before
  // it is added again, and A1 is not touched after its destruction, when the reference to it is no
  // longer good.
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"a renderer added", [&] { sprite(a1); }},
      {"a renderer destroyed", [&] { engine.Destroy(*b.GetComponent<SpriteRenderer>()); }},
      {"a bystander destroyed", [&] { engine.Destroy(*b.GetComponent<Bystander>()); }},
      {"a renderer re-added", [&] { sprite(b); }},
      {"an object moved under another", [&] { a2.SetParent(&b); }},
      {"siblings reordered", [&] { b.SetAsFirstSibling(); }},
      {"an object destroyed", [&] { a1.Destroy(); }},
      {"a parent deactivated", [&] { a.SetActive(false); }},
      {"the parent activated again", [&] { a.SetActive(true); }},
      {"a new object",
       [&] {
         sprite(engine.CreateObject("C")).SetColor({0, 1, 0, 1});
       }},
      {"a canvas group added", [&] { panel.AddComponent<CanvasGroup>().SetAlpha(0.5f); }},
      {"an image destroyed", [&] { engine.Destroy(*panel.GetComponent<Image>()); }},
      {"the canvas group destroyed", [&] { engine.Destroy(*panel.GetComponent<CanvasGroup>()); }},
      {"a second canvas",
       [&] {
         // Sorted below the first canvas although it is made later, so its images have to move to
         // the front of the list.
         Canvas& over = MakeCanvas("Over");
         over.SetSortingOrder(-1);
         // Gives the new canvas an image of its own before the button joins it.
         MakeRect(over.Object(), "Shade", {}, {30, 30}).Object().AddComponent<Image>();
       }},
      {"a button moved to the other canvas",
       [&] { button.SetParent(engine.FindObject("Over"), false); }},
  };
  // Lets the builder see the unedited scene first, so that the very first edit already meets
  // knowledge kept from an earlier frame.
  runner.Step();
  for (const auto& [name, edit] : edits) {
    edit();
    runner.Step();
    // Made anew after each edit, so it has nothing to carry over and has to read the whole scene.
    DrawListBuilder fresh(engine, sprites);
    fresh.Build();
    ExpectSameList(builder.List(), fresh.List(), name);
  }
  // What remains are the sprites of A, A2, B and C and the images of Button and Shade. Without
  // this check two empty lists would count as equal.
  EXPECT_GE(builder.List().Sprites().size(), 4u);
  EXPECT_EQ(builder.List().Images().size(), 2u);
}

// A sprite renderer that stands still is not asked again; whatever it draws from that changes
// between frames must show in the very next list, bit for bit as a fresh builder draws it.
TEST_F(DrawListBuilderTest, AStillSpriteShowsEveryChangeOfWhatItDrawsFromInTheNextList) {
  // The parent stands away from the origin, so the still sprite's place depends on both transforms
  // and an edit to either one must show.
  SceneObject& parent = engine.CreateObject("Parent");
  parent.SetPosition({1, 1, 0});
  SceneObject& object = parent.CreateChild("Still");
  object.SetLocalPosition({0.5f, 0.25f, 0});
  auto& still = object.AddComponent<SpriteRenderer>();
  still.SetSprite(coin);
  still.SetColor({0, 0.5f, 1, 1});
  SceneObject& before = engine.CreateObject("Before");
  before.SetAsFirstSibling();  // drawn ahead of the still one: its items shift the list
  auto& ahead = before.AddComponent<SpriteRenderer>();
  ahead.SetSprite(ring);
  // With two renderers on one object, what is remembered has to belong to the renderer and not to
  // the object.
  auto& second = object.AddComponent<SpriteRenderer>();  // a second one on the same object
  second.SetSprite(ring);
  second.SetSortingOrder(3);

  // Edits add up, and those that change nothing check that a sprite taken over from the last frame
  // stays correct. The colour step from 0 to -0 would slip past a comparison with ==, which is why
  // the sprites are compared by bits. Steps that hide the sprite are followed by a still frame or
  // by another change, so that its return cannot bring back old values.
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"nothing", [] {}},
      {"nothing again", [] {}},
      {"the sprite", [&] { still.SetSprite(ring); }},
      {"the same sprite set again", [&] { still.SetSprite(ring); }},
      {"the colour", [&] { still.SetColor({1, 0.5f, 0, 1}); }},
      {"a colour channel from 0 to -0", [&] { still.SetColor({-0.0f, 0.5f, 0, 1}); }},
      {"the colour's alpha to 0", [&] { still.SetColor({1, 1, 1, 0}); }},
      {"a frame without it", [] {}},
      {"its alpha back", [&] { still.SetColor({1, 1, 1, 1}); }},
      {"a flip on x", [&] { still.SetFlipX(true); }},
      {"a flip on y", [&] { still.SetFlipY(true); }},
      {"the sorting layer", [&] { still.SetSortingLayer(2); }},
      {"the order in the layer", [&] { still.SetSortingOrder(-4); }},
      {"sliced at a size", [&] {
         still.SetDrawMode(SpriteRenderer::DrawMode::Sliced);
         // Mode and size change in one edit, because the size counts once the mode is no longer
         // simple.
         still.SetSize({3, 2});
       }},
      {"the size", [&] { still.SetSize({4, 2}); }},
      {"tiled", [&] { still.SetDrawMode(SpriteRenderer::DrawMode::Tiled); }},
      {"back to simple", [&] { still.SetDrawMode(SpriteRenderer::DrawMode::Simple); }},
      {"its own place", [&] { object.SetLocalPosition({2, 0, 0}); }},
      {"the parent's place", [&] { parent.SetPosition({-3, 2, 0}); }},
      {"the parent turned", [&] { parent.SetLocalEulerAngles({0, 0, 30}); }},
      {"the parent mirrored", [&] { parent.SetLocalScale({-2, 1, 1}); }},
      {"its own scale", [&] { object.SetLocalScale({1, 0.5f, 1}); }},
      {"the image replaced under its name",
       [&] {
         // Both renderers of the object draw the ring by now and neither is touched here, so the
         // change can only be noticed through the library. The new picture is 20 / 10 = 2 units
         // wide and 12 / 10 = 1.2 high.
         sprites.Add({.name = "ring",
                      .width = 20,
                      .height = 12,
                      .rgba = std::vector<std::uint32_t>(240, 0xFFFFFFFFu),
                      .pixelsPerUnit = 10.0f});
       }},
      {"the renderer disabled", [&] { still.SetEnabled(false); }},
      {"a still frame while disabled", [] {}},
      {"the renderer enabled", [&] { still.SetEnabled(true); }},
      {"the one ahead gone dark", [&] { ahead.SetColor({1, 1, 1, 0}); }},
      {"the one ahead back", [&] { ahead.SetColor({1, 1, 1, 1}); }},
      {"the object deactivated", [&] { object.SetActive(false); }},
      {"moved while inactive", [&] { object.SetLocalPosition({0, 0, 0}); }},
      {"the object active again", [&] { object.SetActive(true); }},
      {"the one ahead destroyed", [&] { engine.Destroy(ahead); }},
      {"nothing after the destruction", [] {}},
  };
  // Draws everything once, so that the first edit, which changes nothing, already tests a sprite
  // that stood still.
  runner.Step();
  for (const auto& [name, edit] : edits) {
    edit();
    runner.Step();
    // Reads each renderer anew, which makes its list the measure for the one carried along.
    DrawListBuilder fresh(engine, sprites);
    fresh.Build();
    ExpectSameList(builder.List(), fresh.List(), name);
  }
  // The two renderers of the still object; the one ahead of them is destroyed by then.
  EXPECT_EQ(builder.List().Sprites().size(), 2u);
}

// Nothing is taken over on a builder's very first build, even when every revision and stamp
// is still at its start: a renderer left as made draws its solid quad at once.
TEST_F(DrawListBuilderTest, AnUntouchedRendererIsDrawnOnTheFirstBuildFromAnEmptyLibrary) {
  // Separate from the fixture's library, which already holds two sprites and so is no longer at
  // its start.
  SpriteLibrary empty;
  engine.CreateObject("Quad").AddComponent<SpriteRenderer>();
  DrawListBuilder first(engine, empty);
  first.Build();
  ASSERT_EQ(first.List().Sprites().size(), 1u);
  EXPECT_EQ(first.List().Sprites()[0].sprite, kNoSprite);
  // Without a sprite there are no pixels to measure, and the quad is one unit on each side.
  EXPECT_EQ(first.List().Sprites()[0].size, Vector2(1, 1));
  // A second build of an unchanged scene must neither lose the quad nor add it twice.
  first.Build();
  EXPECT_EQ(first.List().Sprites().size(), 1u);
}

TEST_F(DrawListBuilderTest, SpritesAndCanvasesBelowAnInactiveOrDestroyedAncestorAreLeftOut) {
  SceneObject& top = engine.CreateObject("Top");
  SceneObject& middle = top.CreateChild("Middle");
  // Two levels below Top, so switching off an ancestor has to reach beyond direct children.
  SceneObject& deep = middle.CreateChild("Deep");
  deep.AddComponent<SpriteRenderer>().SetSprite(coin);
  // Stands outside the tree that is switched off, so one sprite has to remain throughout.
  SceneObject& other = engine.CreateObject("Other");
  other.AddComponent<SpriteRenderer>().SetSprite(ring);
  Canvas& canvas = MakeCanvas();
  // Puts the canvas under Middle, so that its image comes and goes with the same ancestors as the
  // coin.
  canvas.Object().SetParent(&middle);
  MakeRect(canvas.Object(), "Panel", {}, {10, 10}).Object().AddComponent<Image>();
  runner.Step();

  // The counts are those expected after the edit, with the edits of the earlier cases still in
  // force.
  struct Case {
    const char* name;
    std::function<void()> edit;
    std::size_t sprites;
    std::size_t images;
  };
  // The coin needs both Top and Middle to be active: with Top on again and Middle still off the
  // count stays at 1, and only the fifth case brings it back to 2.
  const Case cases[] = {
      {"all active", [] {}, 2, 1},
      {"the top deactivated", [&] { top.SetActive(false); }, 1, 0},
      {"the middle off as well", [&] { middle.SetActive(false); }, 1, 0},
      {"the top on, the middle still off", [&] { top.SetActive(true); }, 1, 0},
      {"both on again", [&] { middle.SetActive(true); }, 2, 1},
      {"the middle destroyed", [&] { middle.Destroy(); }, 1, 0},
  };
  for (const Case& c : cases) {
    c.edit();
    builder.Build();  // within the frame: a destroyed object is only marked yet
    EXPECT_EQ(builder.List().Sprites().size(), c.sprites) << c.name;
    EXPECT_EQ(builder.List().Images().size(), c.images) << c.name;
    // Finishes the frame, in which a marked object is really removed; the count must be the same
    // before and after that.
    runner.Step();
    EXPECT_EQ(builder.List().Sprites().size(), c.sprites) << c.name;
  }
  // The survivor is the ring of Other, so the right one of the two sprites was left out.
  EXPECT_EQ(builder.List().Sprites()[0].sprite, ring);
}

}  // namespace
}  // namespace hs
