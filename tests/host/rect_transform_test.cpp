/*
 * Checks the layout arithmetic of RectTransform against hand-worked numbers. A rect's size is the
 * span between its anchors plus its sizeDelta, and its pivot sits the pivot's own fraction of the
 * way between the anchors, moved by anchoredPosition. The tests go from single rects in a fixed
 * parent, through nested rects that follow a resized parent, to screen pixels mapped back into a
 * scaled and rotated rect.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/rect_transform.hpp"
#include "host/scene_object.hpp"
#include "ui_fixture.hpp"

namespace hs {
namespace {

using test::UiTest;

// The expected x and y are the lower left corner, with y growing upwards: the top stretch bar
// starts at 105 and its height of 40 takes it to 145, 5 below the parent's top edge at 150.
struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  DrawRect expected;  // in the parent's space (parent: 400 x 300, pivot at its centre)
};

void ExpectRect(const DrawRect& actual, const DrawRect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(UiTest, AnchorsPivotPositionAndSizeDeltaPlaceTheRectInItsParent) {
  // Worked example, the last case: pivot {0, 1} picks the parent's top left corner (-200, 150),
  // the position moves it to (-195, 145), and the 400 x 300 rect hangs down from there, so its
  // lower edge is at 145 - 300 = -155.
  const LayoutCase cases[] = {
      {"centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
      {"bottom left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -130, 100, 50}},
      {"top right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {90, 90, 100, 50}},
      {"stretch with margin",
       {0, 0},
       {1, 1},
       {.5f, .5f},
       {0, 0},
       {-20, -40},
       {-190, -130, 380, 260}},
      {"top stretch bar", {0, 1}, {1, 1}, {.5f, 1}, {0, -5}, {0, 40}, {-200, 105, 400, 40}},
      {"middle half", {.25f, 0}, {.75f, 0}, {0, 0}, {0, 0}, {0, 30}, {-100, -150, 200, 30}},
      {"stretch, off-centre pivot",
       {0, 0},
       {1, 1},
       {0, 1},
       {5, -5},
       {0, 0},
       {-195, -155, 400, 300}},
  };
  SceneObject& parent = engine.CreateObject("Parent");
  RectTransform::Attach(parent).SetSizeDelta({400, 300});
  for (const LayoutCase& c : cases) {
    // The expectations don't stop the loop, so the trace tells which case a failure belongs to.
    SCOPED_TRACE(c.name);
    RectTransform& rect = RectTransform::Create(parent, c.name,
                                                {.anchorMin = c.anchorMin,
                                                 .anchorMax = c.anchorMax,
                                                 .pivot = c.pivot,
                                                 .anchoredPosition = c.anchoredPosition,
                                                 .sizeDelta = c.sizeDelta});
    ExpectRect(rect.RectInParent(), c.expected);
    EXPECT_EQ(rect.AnchoredPosition(), c.anchoredPosition);
  }
}

TEST_F(UiTest, ChildrenFollowTheirParentsRectAndKeepTheirAnchoredPositions) {
  SceneObject& root = engine.CreateObject("Root");
  RectTransform& parent = RectTransform::Attach(root);
  parent.SetSizeDelta({400, 300});
  RectTransform& panel = MakeRect(root, "Panel", {}, {-40, -40});
  // Changing the anchors leaves sizeDelta at -40, which now means 40 less than the parent on each
  // axis.
  panel.SetAnchors({0, 0}, {1, 1});
  RectTransform& corner = MakeRect(panel.Object(), "Corner", {}, {20, 20});
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetAnchoredPosition({-15, -15});

  parent.SetSizeDelta({800, 500});  // grows the panel, which moves its corner
  // 800 - 40 by 500 - 40.
  EXPECT_EQ(panel.Size(), Vector2(760, 460));
  EXPECT_EQ(corner.AnchoredPosition(), Vector2(-15, -15));
  // The panel is centred on the origin, so its top right corner is at half its size, (380, 230),
  // and the corner rect sits 15 inside that.
  EXPECT_EQ(corner.Object().Position(), Vector3(380 - 15, 230 - 15, 0));

  parent.SetPivot({0, 0});  // the parent's rect now starts at its origin
  // The parent now spans 0 to 800 by 0 to 500 with the panel's centre at (400, 250), which puts
  // the panel's corner at (400 + 380, 250 + 230).
  EXPECT_EQ(corner.Object().Position(), Vector3(780 - 15, 480 - 15, 0));

  // Moving by the transform and reading back through the rect agree.
  corner.Object().SetPosition({100, 100, 0});
  // The anchored position is derived from the new place: its distance from the anchor point at
  // (780, 480).
  EXPECT_EQ(corner.AnchoredPosition(), Vector2(100 - 780, 100 - 480));
}

TEST_F(UiTest, OffsetsAndSizeWithCurrentAnchorsChangeOnlyWhatTheySay) {
  SceneObject& root = engine.CreateObject("Root");
  RectTransform::Attach(root).SetSizeDelta({400, 300});
  RectTransform& bar = MakeRect(root, "Bar", {}, {0, 0});
  bar.SetAnchors({0, 0}, {1, 0});
  bar.SetPivot({0.5f, 0});
  // Offsets run from the anchors to the rect's own corners. The anchors lie on the parent's bottom
  // edge, so the bar spans 400 - 10 - 10 = 380 in width and 45 - 5 = 40 in height.
  bar.SetOffsetMin({10, 5});
  bar.SetOffsetMax({-10, 45});
  ExpectRect(bar.RectInParent(), {-190, -145, 380, 40});
  EXPECT_EQ(bar.OffsetMin(), Vector2(10, 5));
  EXPECT_EQ(bar.OffsetMax(), Vector2(-10, 45));
  bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(bar.Size().x, 100.0f);
  // The anchors still span 400, so a width of 100 needs a sizeDelta of 100 - 400.
  EXPECT_FLOAT_EQ(bar.SizeDelta().x, -300.0f);
  EXPECT_EQ(bar.AnchorMin(), Vector2(0, 0));
}

TEST_F(UiTest, ScreenPointsBecomeLocalPointsThroughScaleAndRotation) {
  Canvas& canvas = MakeCanvas("Canvas", {480, 320});  // 960 x 640: scale 2
  RectTransform& knob = MakeRect(canvas.Object(), "Knob", {100, 50}, {40, 20});
  // The screen's centre plus the anchored position times the canvas scale of 2, which gives (680,
  // 420), the base of the points below.
  EXPECT_EQ(knob.Position(), Vector3(480 + 200, 320 + 100, 0));  // screen pixels
  Vector2 local;
  ASSERT_TRUE(knob.ScreenPointToLocalPoint({680 + 10, 420 + 4}, local));
  // Ten pixels right and four up, divided by the scale of 2.
  EXPECT_NEAR(local.x, 5.0f, 1e-4f);
  EXPECT_NEAR(local.y, 2.0f, 1e-4f);
  // Half the width is 20 units or 40 pixels, so 39 is just inside and 41 just outside.
  EXPECT_TRUE(knob.ContainsScreenPoint({680 + 39, 420}));
  EXPECT_FALSE(knob.ContainsScreenPoint({680 + 41, 420}));

  knob.SetLocalRotationZ(90);  // the 40-wide rect now stands upright
  ASSERT_TRUE(knob.ScreenPointToLocalPoint({680, 420 + 30}, local));
  // 30 pixels up is 15 units, and undoing the quarter turn lays that along the rect's own x axis.
  EXPECT_NEAR(local.x, 15.0f, 1e-3f);
  EXPECT_NEAR(local.y, 0.0f, 1e-3f);
  const DrawRect box = knob.ScreenRect();
  // The box encloses the turned rect, so its sides swap: 20 x 2 wide and 40 x 2 high.
  EXPECT_NEAR(box.width, 40.0f, 1e-3f);
  EXPECT_NEAR(box.height, 80.0f, 1e-3f);

  knob.SetLocalScale({0, 0, 0});  // hidden by scale: no point is inside
  // A zero scale can't be inverted, so the conversion has to report failure through its return
  // value.
  EXPECT_FALSE(knob.ScreenPointToLocalPoint({680, 420}, local));
  EXPECT_FALSE(knob.ContainsScreenPoint({680, 420}));
}

TEST_F(UiTest, AnchoredPosition3DCarriesTheLocalDepth) {
  Canvas& canvas = MakeCanvas();
  RectTransform& content = MakeRect(canvas.Object(), "Content", {}, {100, 100});
  content.SetAnchoredPosition3D({0, -1000, 3});
  EXPECT_EQ(content.AnchoredPosition3D(), Vector3(0, -1000, 3));
  // The two-dimensional setter must leave the depth of 3 alone.
  content.SetAnchoredPosition({5, 6});
  EXPECT_EQ(content.AnchoredPosition3D(), Vector3(5, 6, 3));
}

}  // namespace
}  // namespace hs
