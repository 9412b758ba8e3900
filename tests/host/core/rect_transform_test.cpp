/*
 * Checks how a rect is derived from its parent's rect and its own anchors, pivot, position and
 * size delta, and how points map between screen and local space. Most tests compare against
 * numbers worked out by hand. The last one applies random edits to a tree and compares cached
 * values bit for bit with FreshRect, which recomputes them through the chain of parents. Rects
 * share their position with the scene object's transform, so an edit on either side has to show on
 * the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/ui/ui_fixture.hpp"

namespace hs {
namespace {

using test::UiTest;

// One row of inputs with its worked result. The size is the parent's size times the anchor span,
// plus sizeDelta. anchoredPosition leads to the pivot from the point that lies at the pivot's
// fraction between the anchors. For the top stretch bar the size is 400 x 40, the pivot is at y
// 150 - 5 = 145, and with pivot y 1 the bottom edge is 145 - 40 = 105.
struct LayoutCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  DrawRect expected;  // in the parent's space (parent: 400 x 300, pivot at its centre)
};

// Allows for float rounding; the random test at the end demands identical bits instead.
void ExpectRect(const DrawRect& actual, const DrawRect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(UiTest, AnchorsPivotPositionAndSizeDeltaPlaceTheRectInItsParent) {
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
  // Under full stretch the size delta of -40 becomes a margin: the panel is 360 x 260 now and 760
  // x 460 once the parent is 800 x 500.
  panel.SetAnchors({0, 0}, {1, 1});
  RectTransform& corner = MakeRect(panel.Object(), "Corner", {}, {20, 20});
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetAnchoredPosition({-15, -15});

  parent.SetSizeDelta({800, 500});  // grows the panel, which moves its corner
  EXPECT_EQ(panel.Size(), Vector2(760, 460));
  EXPECT_EQ(corner.AnchoredPosition(), Vector2(-15, -15));
  // The panel is centred on the parent's origin, so its top right corner is at (380, 230), and the
  // child sits 15 inside it on both axes.
  EXPECT_EQ(corner.Object().Position(), Vector3(380 - 15, 230 - 15, 0));

  parent.SetPivot({0, 0});  // the parent's rect now starts at its origin
  // The panel's centre is now at (400, 250); adding half of 760 x 460 puts its top right corner at
  // (780, 480).
  EXPECT_EQ(corner.Object().Position(), Vector3(780 - 15, 480 - 15, 0));

  // Moving by the transform and reading back through the rect agree.
  corner.Object().SetPosition({100, 100, 0});
  EXPECT_EQ(corner.AnchoredPosition(), Vector2(100 - 780, 100 - 480));
}

TEST_F(UiTest, OffsetsAndSizeWithCurrentAnchorsChangeOnlyWhatTheySay) {
  SceneObject& root = engine.CreateObject("Root");
  RectTransform::Attach(root).SetSizeDelta({400, 300});
  RectTransform& bar = MakeRect(root, "Bar", {}, {0, 0});
  bar.SetAnchors({0, 0}, {1, 0});
  bar.SetPivot({0.5f, 0});
  // Offsets run from the lower anchor to the rect's lower left corner and from the upper anchor to
  // its upper right. The anchors are at (-200, -150) and (200, -150), so the rect spans x from
  // -190 to 190 and y from -145 to -105.
  bar.SetOffsetMin({10, 5});
  bar.SetOffsetMax({-10, 45});
  ExpectRect(bar.RectInParent(), {-190, -145, 380, 40});
  EXPECT_EQ(bar.OffsetMin(), Vector2(10, 5));
  EXPECT_EQ(bar.OffsetMax(), Vector2(-10, 45));
  bar.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(bar.Size().x, 100.0f);
  // The anchors span 400, so a width of 100 needs a size delta of 100 - 400 = -300.
  EXPECT_FLOAT_EQ(bar.SizeDelta().x, -300.0f);
  EXPECT_EQ(bar.AnchorMin(), Vector2(0, 0));
}

TEST_F(UiTest, ScreenPointsBecomeLocalPointsThroughScaleAndRotation) {
  Canvas& canvas = MakeCanvas("Canvas", {480, 320});  // 960 x 640: scale 2
  RectTransform& knob = MakeRect(canvas.Object(), "Knob", {100, 50}, {40, 20});
  // The canvas centre is at (480, 320), and the position (100, 50) is doubled by the canvas scale,
  // which puts the knob at (680, 420).
  EXPECT_EQ(knob.Position(), Vector3(480 + 200, 320 + 100, 0));  // screen pixels
  Vector2 local;
  ASSERT_TRUE(knob.ScreenPointToLocalPoint({680 + 10, 420 + 4}, local));
  EXPECT_NEAR(local.x, 5.0f, 1e-4f);
  EXPECT_NEAR(local.y, 2.0f, 1e-4f);
  // Half the width is 20 units, or 40 pixels, so 39 is inside and 41 is outside.
  EXPECT_TRUE(knob.ContainsScreenPoint({680 + 39, 420}));
  EXPECT_FALSE(knob.ContainsScreenPoint({680 + 41, 420}));

  knob.SetLocalRotationZ(90);  // the 40-wide rect now stands upright
  // After a quarter turn the local x axis points up the screen, so 30 pixels up at scale 2 is
  // local x 15.
  ASSERT_TRUE(knob.ScreenPointToLocalPoint({680, 420 + 30}, local));
  EXPECT_NEAR(local.x, 15.0f, 1e-3f);
  EXPECT_NEAR(local.y, 0.0f, 1e-3f);
  const DrawRect box = knob.ScreenRect();
  EXPECT_NEAR(box.width, 40.0f, 1e-3f);
  EXPECT_NEAR(box.height, 80.0f, 1e-3f);

  knob.SetLocalScale({0, 0, 0});  // hidden by scale: no point is inside
  // A zero scale cannot be inverted, so the conversion has to report failure.
  EXPECT_FALSE(knob.ScreenPointToLocalPoint({680, 420}, local));
  EXPECT_FALSE(knob.ContainsScreenPoint({680, 420}));
}

TEST_F(UiTest, AnchoredPosition3DCarriesTheLocalDepth) {
  Canvas& canvas = MakeCanvas();
  RectTransform& content = MakeRect(canvas.Object(), "Content", {}, {100, 100});
  content.SetAnchoredPosition3D({0, -1000, 3});
  EXPECT_EQ(content.AnchoredPosition3D(), Vector3(0, -1000, 3));
  content.SetAnchoredPosition({5, 6});
  EXPECT_EQ(content.AnchoredPosition3D(), Vector3(5, 6, 3));
}

// The rect worked out from anchors, pivot and size delta up the chain, as every read did
// before the cache: the oracle for the cached rect and corners.
DrawRect FreshRect(const RectTransform& rect) {
  const SceneObject* parent = rect.Object().Parent();
  const RectTransform* parentRect = parent != nullptr ? parent->Rect() : nullptr;
  // Without a rect on the direct parent the size is the size delta alone; a rect on a farther
  // ancestor is not looked for.
  const DrawRect p = parentRect != nullptr ? FreshRect(*parentRect) : DrawRect{};
  const Vector2 span = rect.AnchorMax() - rect.AnchorMin();
  // The grouping of these operations matters, since the result is compared by its bits and another
  // order could round differently.
  const Vector2 size{p.width * span.x + rect.SizeDelta().x, p.height * span.y + rect.SizeDelta().y};
  // The origin is relative to the rect's own pivot: 40 x 20 with a centred pivot starts at (-20,
  // -10). The anchored position has no part in it.
  return {-rect.Pivot().x * size.x, -rect.Pivot().y * size.y, size.x, size.y};
}

// Comparing bits is stricter than ==: 0 and -0 count as different, while a NaN matches an
// identical NaN.
bool Same(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool Same(const DrawRect& a, const DrawRect& b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.width, b.width) && Same(a.height, b.height);
}
bool Same(Vector3 a, Vector3 b) {
  return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
}

// Random layout edits on a canvas tree (the screen size among them), with random reads in
// between, so that edits meet warm and cold caches alike.
TEST_F(UiTest, CachedRectsAndCornersMatchAFreshDerivationAfterAnyEdit) {
  // The fixed seed lets a failing step be repeated with the same standard library; the
  // distributions may give other values under another one.
  std::mt19937 rng(11);
  auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution(lo, hi)(rng); };
  auto pick = [&](std::size_t n) {
    // The distribution includes both ends, hence n - 1. n must be at least 1, because 0 would wrap
    // around.
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
  };
  auto point = [&](float lo, float hi) { return Vector2{uniform(lo, hi), uniform(lo, hi)}; };

  Canvas& canvas = MakeCanvas("Canvas", {480, 320});
  std::vector<RectTransform*> rects{&canvas.Rect()};
  std::vector<SceneObject*> plain;  // objects that get a rect only later
  for (int i = 0; i < 8; ++i) {
    SceneObject& parent = rects[pick(rects.size())]->Object();
    // This holds for i = 3 and 7. The stretched rect under such a holder has no parent rect and no
    // size delta, so its size is zero until case 7 attaches one.
    if (i % 4 == 3) {
      SceneObject& holder = parent.CreateChild("plain" + std::to_string(i));
      plain.push_back(&holder);
      RectTransform& under = MakeRect(holder, "under" + std::to_string(i), point(-50, 50), {});
      under.SetAnchors({0, 0}, {1, 1});  // sized by the holder's rect once it has one
      rects.push_back(&under);
    } else {
      rects.push_back(&MakeRect(parent, "r" + std::to_string(i), point(-50, 50), point(10, 90)));
    }
  }

  for (int step = 0; step < 1500; ++step) {
    // Index 0 is the canvas's own rect, which is not edited directly but changes through Resize.
    RectTransform& r = *rects[1 + pick(rects.size() - 1)];
    switch (pick(10)) {
      case 0:
        // The two ranges meet at 0.5, so the minimum cannot exceed the maximum and no anchor span
        // is negative.
        r.SetAnchors(point(0, 0.5f), point(0.5f, 1));
        break;
      case 1:
        r.SetPivot(point(0, 1));
        break;
      case 2:
        r.SetSizeDelta(point(-20, 120));
        break;
      case 3:
        r.SetAnchoredPosition(point(-80, 80));
        break;
      case 4:
        r.SetLocalScale({uniform(0.5f, 2), uniform(0.5f, 2), 1});
        break;
      case 5:
        r.SetLocalRotationZ(uniform(-90, 90));
        break;
      case 6: {
        RectTransform& to = *rects[pick(rects.size())];
        // A rect moved out from under its plain holder would leave case 7 without a cached rect
        // below the one it attaches.
        const bool waiting = r.Object().Parent()->Rect() == nullptr;  // kept for case 7
        // Moving r below one of its own descendants would close a cycle.
        if (!waiting && !to.Object().IsChildOf(r.Object())) {
          r.Object().SetParent(&to.Object(), pick(2) == 0);
        }
        break;
      }
      case 7:
        // By now the rects below have been read many times without a parent rect, so attaching one
        // has to invalidate what they cached.
        if (step > 500 && !plain.empty()) {
          rects.push_back(&RectTransform::Attach(*plain.back()));  // 100 x 100 by default
          plain.pop_back();
        }
        break;
      case 8:
        // Gives a width of 640, 800, 960 or 1120, in about one of ten picks of this case.
        if (pick(10) == 0) Resize(640 + static_cast<int>(pick(4)) * 160, 480);
        break;
      default:
        r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, uniform(5, 60));
        break;
    }
    for (const RectTransform* read : rects) {
      if (pick(3) == 0) continue;  // left unread: its caches stay cold
      const DrawRect fresh = FreshRect(*read);
      ASSERT_TRUE(Same(read->Rect(), fresh)) << "step " << step << ": " << read->Object().Name();
      std::array<Vector3, 4> corners;
      read->GetWorldCorners(corners);
      const SceneObject& o = read->Object();
      // Lower left, upper left, upper right, lower right. Passing the fresh rect through the
      // current transform exposes a stale rect and stale corners alike.
      const std::array<Vector3, 4> expected = {o.TransformPoint({fresh.x, fresh.y, 0}),
                                               o.TransformPoint({fresh.x, fresh.YMax(), 0}),
                                               o.TransformPoint({fresh.XMax(), fresh.YMax(), 0}),
                                               o.TransformPoint({fresh.XMax(), fresh.y, 0})};
      for (int k = 0; k < 4; ++k) {
        ASSERT_TRUE(Same(corners[k], expected[k])) << "step " << step << ": " << o.Name();
      }
      const DrawRect box = read->ScreenRect();
      // The screen rect is the bounding box of all four corners; under rotation two opposite
      // corners alone would not give the extremes.
      float x0 = expected[0].x, x1 = x0, y0 = expected[0].y, y1 = y0;
      for (const Vector3& c : expected) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
      }
      ASSERT_TRUE(Same(box, {x0, y0, x1 - x0, y1 - y0})) << "step " << step;
    }
  }
}

}  // namespace
}  // namespace hs
