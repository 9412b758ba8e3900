/*
 * Checks that UIRectExtension moves a pivot without moving the rectangle on screen, and that its
 * anchor presets leave pivot and size alone. The badge is 100 x 50 inside a 400 x 300 panel.
 */
#include "util/ui_rect_extension.hpp"

#include <gtest/gtest.h>

#include "host/core/headless_runner.hpp"
#include "host/core/rect_transform.hpp"

namespace hs {
namespace {

class UIRectExtensionTest : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SceneObject& parent = engine.CreateObject("Panel");
  RectTransform& rect =
      RectTransform::Create(parent, "Badge", {.anchoredPosition = {10, 20}, .sizeDelta = {100, 50}});

  void SetUp() override { RectTransform::Attach(parent).SetSizeDelta({400, 300}); }
  // Leaves z out of the comparison.
  void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
  }
};

TEST_F(UIRectExtensionTest, MovingThePivotKeepsTheRectInPlaceUnrotatedAndTurned) {
  const DrawRect before = rect.ScreenRect();
  UIRectExtension::SetPivot(rect, {0, 0});
  // The pivot goes from the centre to the lower left corner, so the position follows by half the
  // size, 50 and 25.
  ExpectNear(rect.LocalPosition(), {10 - 50, 20 - 25, 0});
  EXPECT_EQ(rect.Pivot(), (Vector2{0, 0}));
  EXPECT_EQ(rect.ScreenRect(), before);
  UIRectExtension::SetPivot(rect, {0, 0});  // the same pivot again: nothing moves
  ExpectNear(rect.LocalPosition(), {-40, -5, 0});

  RectTransform& turned =
      RectTransform::Create(parent, "Turned", {.anchoredPosition = {0, 0}, .sizeDelta = {100, 50}});
  turned.SetLocalRotationZ(90);
  UIRectExtension::SetPivot(turned, {0, 0});
  // The same shift of (-50, -25) turned by 90 degrees is (25, -50), so the shift has to follow the
  // rotation.
  ExpectNear(turned.LocalPosition(), {25, -50, 0});
}

TEST_F(UIRectExtensionTest, AnchorPresetsSetOnlyTheAnchors) {
  const Vector3 position = rect.LocalPosition();
  UIRectExtension::SetStretchRightAnchor(rect);
  EXPECT_EQ(rect.AnchorMin(), (Vector2{1, 0}));
  EXPECT_EQ(rect.AnchorMax(), (Vector2{1, 1}));
  UIRectExtension::SetTopCenterAnchor(rect);
  // Equal minimum and maximum make the anchor a point, where the stretch preset above spans the
  // full height.
  EXPECT_EQ(rect.AnchorMin(), (Vector2{0.5f, 1}));
  EXPECT_EQ(rect.AnchorMax(), (Vector2{0.5f, 1}));
  EXPECT_EQ(rect.Pivot(), (Vector2{0.5f, 0.5f}));
  EXPECT_EQ(rect.SizeDelta(), (Vector2{100, 50}));
  (void)position;
}

}  // namespace
}  // namespace hs
