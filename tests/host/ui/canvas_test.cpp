/*
 * Checks how canvases scale with the screen, how elements keep their place in them, and in which
 * order canvases and their graphics are listed. The fixture supplies the engine, a runner that
 * steps frames, and helpers that make canvases and rects and resize the screen. Anchored positions
 * and sizes are in canvas units, and multiplying by the scale factor gives screen pixels. The last
 * test compares the stored lists with a fresh walk of the hierarchy after each edit, both before
 * and after the frame in which destroyed objects are freed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/core/engine.hpp"
#include "host/ui/image.hpp"
#include "host/core/rect_transform.hpp"
#include "host/ui/ui_fixture.hpp"

namespace hs {
namespace {

using test::UiTest;

struct ScalerCase {
  int width;
  int height;
  float factor;
};

TEST_F(UiTest, ScaleWithScreenSizeAtHalfMatchIsTheGeometricMeanOfBothRatios) {
  // Reference 480 x 320: 2^lerp(log2(W/480), log2(H/320), 0.5) = sqrt(W/480 * H/320).
  const ScalerCase cases[] = {
      {960, 640, 2.0f},
      {1920, 1080, 3.674235f},  // sqrt(4 * 3.375)
      {2340, 1080, 4.056247f},  // sqrt(4.875 * 3.375)
  };
  Canvas& canvas = MakeCanvas("Canvas", {480, 320});
  for (const ScalerCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    Resize(c.width, c.height);
    EXPECT_NEAR(canvas.ScaleFactor(), c.factor, 1e-4f);
    // The canvas rect covers the screen: size in canvas units, centred, scaled to pixels.
    const DrawRect screen = canvas.Rect().ScreenRect();
    EXPECT_NEAR(screen.x, 0.0f, 1e-3f);
    EXPECT_NEAR(screen.y, 0.0f, 1e-3f);
    EXPECT_NEAR(screen.width, static_cast<float>(c.width), 1e-2f);
    EXPECT_NEAR(screen.height, static_cast<float>(c.height), 1e-2f);
    // The rect's own size is in canvas units, so it shrinks as the factor grows: 1920 pixels at
    // 3.674235 are about 522.6 units.
    EXPECT_NEAR(canvas.Rect().SizeDelta().x, static_cast<float>(c.width) / c.factor, 1e-2f);
  }
}

TEST_F(UiTest, MatchSelectsWidthOrHeightAndConstantModeUsesItsOwnFactor) {
  Canvas& canvas = MakeCanvas("Canvas", {480, 320});
  auto& scaler = *canvas.Object().GetComponent<CanvasScaler>();
  Resize(1920, 1080);
  // A match of 0 uses the width ratio alone, 1920 / 480 = 4, and a match of 1 the height ratio
  // alone, 1080 / 320 = 3.375.
  scaler.SetMatchWidthOrHeight(0.0f);
  EXPECT_NEAR(canvas.ScaleFactor(), 4.0f, 1e-5f);  // applied at once, no frame needed
  scaler.SetMatchWidthOrHeight(1.0f);
  EXPECT_NEAR(canvas.ScaleFactor(), 3.375f, 1e-5f);
  // In this mode the factor set on the scaler is used as it is, whatever the screen size.
  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  scaler.SetScaleFactor(2.5f);
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.5f);
  scaler.SetScaleFactor(0.0f);  // degenerate: never collapses the canvas
  EXPECT_GT(canvas.ScaleFactor(), 0.0f);
  // Without an enabled scaler the canvas goes back to one unit per pixel instead of keeping the
  // last factor.
  scaler.SetEnabled(false);
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.0f);
}

TEST_F(UiTest, CanvasUsesTheDefaultScreenUntilTheFirstResize) {
  Canvas& canvas = MakeCanvas("Canvas", {480, 320});
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2.0f);  // 960 x 640
  // The canvas sits at the centre of the screen in pixels, half of 960 by 640.
  EXPECT_EQ(canvas.Object().Position(), Vector3(480, 320, 0));
}

TEST_F(UiTest, ElementsKeepTheirAnchorsWhenTheScreenChanges) {
  Canvas& canvas = MakeCanvas("Canvas", {480, 320});
  // A button anchored to the bottom-right corner, 20 units in from both edges.
  RectTransform& button = MakeRect(canvas.Object(), "Fire", {}, {60, 60});
  button.SetAnchors({1, 0}, {1, 0});
  // The pivot is the button's own bottom-right corner, so the offset of (-20, 20) is measured from
  // that corner to the same corner of the canvas.
  button.SetPivot({1, 0});
  button.SetAnchoredPosition({-20, 20});
  // A full-screen panel with a 10-unit margin.
  RectTransform& panel = MakeRect(canvas.Object(), "Panel", {}, {-20, -20});
  // With the anchors stretched over the whole parent, the size of -20 is added to the parent's
  // size, which leaves 10 units on each side.
  panel.SetAnchors({0, 0}, {1, 1});

  // The sizes cover a plain doubling, a wider shape and the reference size itself. At 2340 by 1080
  // the factor is 4.056247, so the button's right edge lies about 81 pixels in, near 2258.9.
  for (const auto& [w, h] : {std::pair{960, 640}, std::pair{2340, 1080}, std::pair{480, 320}}) {
    Resize(w, h);
    const float s = canvas.ScaleFactor();
    const DrawRect b = button.ScreenRect();
    EXPECT_NEAR(b.XMax(), static_cast<float>(w) - 20.0f * s, 1e-2f);
    EXPECT_NEAR(b.y, 20.0f * s, 1e-2f);
    EXPECT_NEAR(b.width, 60.0f * s, 1e-2f);
    // Only the screen rect follows a resize; the position that was set stays untouched in canvas
    // units.
    EXPECT_EQ(button.AnchoredPosition(), Vector2(-20, 20));
    const DrawRect p = panel.ScreenRect();
    EXPECT_NEAR(p.x, 10.0f * s, 1e-2f);
    EXPECT_NEAR(p.YMax(), static_cast<float>(h) - 10.0f * s, 1e-2f);
  }
}

TEST_F(UiTest, CanvasesAreOrderedBySortOrderThenHierarchyAndNestedOnesAreNotRoots) {
  Canvas& a = MakeCanvas("A");
  Canvas& b = MakeCanvas("B");
  Canvas& c = MakeCanvas("C");
  // B and C share the default order and stay in hierarchy order, while A moves behind them with
  // its 5, giving B, C, A.
  a.SetSortingOrder(5);
  SceneObject& nested = b.Object().CreateChild("Nested");
  nested.AddComponent<Canvas>();
  std::vector<Canvas*> order;
  Canvas::CollectDrawOrder(engine, order);
  EXPECT_EQ(order, (std::vector<Canvas*>{&b, &c, &a}));
  c.Object().SetActive(false);
  Canvas::CollectDrawOrder(engine, order);
  EXPECT_EQ(order, (std::vector<Canvas*>{&b, &a}));
}

// The lists the pointer routing asks for are kept between calls; after every kind of change
// they must be what a walk of the hierarchy finds.
TEST_F(UiTest, CanvasAndGraphicListsFollowEveryChangeOfTheHierarchy) {
  Canvas& hud = MakeCanvas("Hud");
  SceneObject& play = MakeRect(hud.Object(), "Play", {}, {10, 10}).Object();
  play.AddComponent<Image>();
  SceneObject& panel = MakeRect(hud.Object(), "Panel", {}, {50, 50}).Object();
  panel.AddComponent<Image>();
  MakeRect(panel, "Icon", {}, {5, 5}).Object().AddComponent<Image>();
  Canvas& dialog = MakeCanvas("Dialog");
  dialog.SetSortingOrder(2);

  // Compares the stored lists with ones built from scratch. The walk is sorted by the same rule as
  // the stored canvases, so a difference points to a list that missed a change and not to the
  // ordering.
  auto check = [&](const std::string& after) {
    SCOPED_TRACE("after " + after);
    std::vector<Canvas*> walked;
    engine.FindObjectsOfType<Canvas>(walked);
    Canvas::SortDrawOrder(walked);
    std::vector<Canvas*> kept;
    Canvas::CollectDrawOrder(engine, kept);
    EXPECT_EQ(kept, walked);
    for (Canvas* canvas : engine.FindObjectsOfType<Canvas>(true)) {
      std::vector<Graphic*> expected;
      canvas->Object().GetComponentsInChildren<Graphic>(expected);
      std::vector<Graphic*> graphics;
      canvas->CollectGraphics(graphics);
      EXPECT_EQ(graphics, expected) << canvas->Object().Name();
    }
  };
  // The edits run in this order, each on the state left by the one before. The panel has moved to
  // the dialog by the time it is hidden and shown, and it goes away with the dialog, so an edit
  // that uses either must come before the dialog is destroyed.
  const std::pair<const char*, std::function<void()>> edits[] = {
      {"an image added",
       [&] {
         MakeRect(dialog.Object(), "Ok", {}, {9, 9}).Object().AddComponent<Image>();
       }},
      {"a panel moved to another canvas", [&] { panel.SetParent(&dialog.Object(), false); }},
      {"siblings reordered", [&] { play.SetAsLastSibling(); }},
      {"a panel hidden", [&] { panel.SetActive(false); }},
      {"the panel shown", [&] { panel.SetActive(true); }},
      {"an image destroyed", [&] { engine.Destroy(*play.GetComponent<Image>()); }},
      {"a canvas added", [&] { MakeCanvas("Toast").SetSortingOrder(1); }},
      {"a canvas destroyed", [&] { dialog.Object().Destroy(); }},
      {"a canvas hidden", [&] { hud.Object().SetActive(false); }},
  };
  check("set-up");
  for (const auto& [name, edit] : edits) {
    edit();
    // At this point a destroyed object has been asked to go but is not yet freed. The lists have
    // to match the walk already now, since pointer routing may ask for them within the same frame.
    check(std::string(name) + " (same frame)");
    runner.Step();  // frees what was destroyed
    check(name);
  }
}

}  // namespace
}  // namespace hs
