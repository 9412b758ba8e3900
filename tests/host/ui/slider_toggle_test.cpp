#include <gtest/gtest.h>

#include <vector>

#include "host/ui/image.hpp"
#include "host/ui/slider.hpp"
#include "host/ui/toggle.hpp"
#include "widget_fixture.hpp"

namespace hs {
namespace {

RectLayout Stretch() { return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}}; }

// A 200 x 20 slider at the canvas centre (screen x 380..580): a fill area and a handle area
// filling it, a fill and a 20-wide handle.
class SliderTest : public test::WidgetTest {
 protected:
  RectTransform& root = MakeRect(canvas.Object(), "Volume", {}, {200, 20});
  Slider& slider = root.Object().AddComponent<Slider>();
  RectTransform& fill = RectTransform::Create(
      RectTransform::Create(root.Object(), "Fill Area", Stretch()).Object(), "Fill", Stretch());
  RectTransform& handle = RectTransform::Create(
      RectTransform::Create(root.Object(), "Handle Slide Area", Stretch()).Object(), "Handle",
      {.sizeDelta = {20, 0}});
  std::vector<float> changes;

  void SetUp() override {
    root.Object().AddComponent<Image>();
    fill.Object().AddComponent<Image>();
    handle.Object().AddComponent<Image>();
    slider.SetFillRect(&fill);
    slider.SetHandleRect(&handle);
    slider.OnValueChanged().AddListener([this](float v) { changes.push_back(v); });
    runner.Step();
  }
  static Vector2 At(float along) { return {380 + 200 * along, 320}; }
};

TEST_F(SliderTest, APressOnTheTrackJumpsTheValueAndTheFillAndHandleFollow) {
  Tap(At(0.75f));
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(fill.AnchorMax(), (Vector2{0.75f, 1}));
  EXPECT_EQ(handle.AnchorMin(), (Vector2{0.75f, 0}));
  EXPECT_FLOAT_EQ(handle.ScreenRect().x + 10, 530.0f);
  Vector2 point;
  ASSERT_TRUE(slider.TrackPointFor(0.25f, point));
  EXPECT_EQ(point, At(0.25f));
}

TEST_F(SliderTest, ADragMovesTheValueFromTheFirstPixelAndAGrabbedHandleDoesNotJump) {
  slider.SetValue(0.5f);
  changes.clear();
  // Grab the handle 6 pixels right of its centre and move 4 pixels: under the threshold of a
  // scroll view, but a slider follows at once.
  Finger(TouchPhase::Began, At(0.5f) + Vector2{6, 0});
  EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
  Finger(TouchPhase::Moved, At(0.5f) + Vector2{10, 0});
  EXPECT_FLOAT_EQ(slider.Value(), 0.52f);
  Finger(TouchPhase::Moved, At(1.5f));  // past the end: clamped
  Finger(TouchPhase::Ended, At(1.5f));
  EXPECT_FLOAT_EQ(slider.Value(), 1.0f);
  EXPECT_FALSE(changes.empty());
  EXPECT_FLOAT_EQ(changes.back(), 1.0f);
}

TEST_F(SliderTest, RangeWholeNumbersDirectionAndInteractableShapeTheValue) {
  slider.SetRange(10, 0);  // given the wrong way round
  slider.SetWholeNumbers(true);
  slider.SetDirection(Slider::Direction::RightToLeft);
  Tap(At(0.26f));  // 74 % of the way from the right
  EXPECT_EQ(slider.Value(), 7.0f);
  EXPECT_EQ(fill.AnchorMin(), (Vector2{0.3f, 0}));  // filled from the right edge
  slider.SetValueWithoutNotify(2.0f);
  EXPECT_EQ(changes, (std::vector<float>{7.0f}));
  slider.SetInteractable(false);
  Tap(At(0.9f));
  EXPECT_EQ(slider.Value(), 2.0f);
}

class ToggleTest : public test::WidgetTest {
 protected:
  RectTransform& box = MakeRect(canvas.Object(), "Music", {}, {40, 40});
  Toggle& toggle = box.Object().AddComponent<Toggle>();
  Image& check = MakeRect(box.Object(), "Check", {}, {30, 30}).Object().AddComponent<Image>();
  std::vector<bool> changes;

  void SetUp() override {
    box.Object().AddComponent<Image>();
    toggle.SetGraphic(&check);
    toggle.OnValueChanged().AddListener([this](bool on) { changes.push_back(on); });
  }
};

TEST_F(ToggleTest, AClickFlipsItTheCheckShowsTheStateAndListenersHearEachChange) {
  EXPECT_TRUE(toggle.IsOn());
  EXPECT_TRUE(check.Enabled());
  Tap(kCentre);  // on the check mark, which passes the click up to the toggle
  EXPECT_FALSE(toggle.IsOn());
  EXPECT_FALSE(check.Enabled());
  Tap(kCentre + Vector2{18, 18});  // on the box, off the (now hidden) check
  EXPECT_TRUE(toggle.IsOn());
  toggle.SetIsOnWithoutNotify(false);
  toggle.SetIsOn(false);  // no change, no call
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  toggle.SetInteractable(false);
  Tap(kCentre);
  EXPECT_FALSE(toggle.IsOn());
}

}  // namespace
}  // namespace hs
