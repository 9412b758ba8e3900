#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/image.hpp"
#include "host/ui/rect_mask_2d.hpp"
#include "host/ui/scroll_rect.hpp"
#include "widget_fixture.hpp"

namespace hs {
namespace {

// Notes the drags the scroll view's object receives, as a pager beside it would.
class DragWatcher : public Component,
                    public IBeginDragHandler,
                    public IDragHandler,
                    public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { seen.push_back("begin"); }
  void OnDrag(PointerEventData&) override {
    if (seen.empty() || seen.back() != "drag") seen.push_back("drag");
  }
  void OnEndDrag(PointerEventData&) override { seen.push_back("end"); }
  std::vector<std::string> seen;
};

// A 200 x 100 vertical list at the canvas centre (screen y 270..370) whose 400-tall content
// hangs from the viewport's top edge: 300 units of it are hidden below.
class ScrollRectTest : public test::WidgetTest {
 protected:
  RectTransform& view = MakeRect(canvas.Object(), "List", {}, {200, 100});
  ScrollRect& scroll = view.Object().AddComponent<ScrollRect>();
  RectTransform& content = RectTransform::Create(
      view.Object(), "Content",
      {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 400}});

  void SetUp() override {
    view.Object().AddComponent<Image>();
    view.Object().AddComponent<RectMask2D>();
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    runner.Step();
  }
  void Wheel(Vector2 at, float notches) {
    engine.PushInput(InputEvent::Mouse({.action = MouseButtonAction::Move, .x = at.x, .y = at.y}));
    engine.PushInput(InputEvent::Wheel({.y = notches}));
    runner.Step();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner.Step();
  }
};

TEST_F(ScrollRectTest, ADragMovesTheContentFromWhereTheDragBeganAndGivesItsNormalisedPosition) {
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);  // the top shows
  scroll.SetInertia(false);
  std::vector<Vector2> heard;
  scroll.OnValueChanged().AddListener([&](Vector2 p) { heard.push_back(p); });
  // Up by 150 pixels in four moves; the drag begins at the first (37.5 pixels, past the
  // threshold), so the content follows the last 112.5.
  Drag(kCentre, kCentre + Vector2{0, 150});
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 112.5f);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f - 112.5f / 300.0f);
  ASSERT_FALSE(heard.empty());
  EXPECT_FLOAT_EQ(heard.back().y, scroll.VerticalNormalizedPosition());
  Frames(10);
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 112.5f);  // no inertia: it stays

  scroll.SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 300.0f);
  EXPECT_EQ(scroll.Velocity(), (Vector2{}));
}

TEST_F(ScrollRectTest, ADraggedContentGlidesOnAndOnePulledPastTheTopSpringsBack) {
  Drag(kCentre, kCentre + Vector2{0, 120}, 6);
  const float released = content.AnchoredPosition().y;
  EXPECT_GT(scroll.Velocity().y, 0.0f);
  Frames(120);
  EXPECT_GT(content.AnchoredPosition().y, released);
  EXPECT_EQ(scroll.Velocity(), (Vector2{}));

  scroll.SetNormalizedPosition({0, 1});
  Drag(kCentre, kCentre - Vector2{0, 80});  // pulled down past the top: it resists
  EXPECT_LT(content.AnchoredPosition().y, 0.0f);
  EXPECT_GT(content.AnchoredPosition().y, -60.0f);
  Frames(60);
  EXPECT_NEAR(content.AnchoredPosition().y, 0.0f, 0.01f);  // a spring settles within 0.001
  EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(ScrollRectTest, TheWheelScrollsByTheSensitivityAndAClampedViewStopsAtTheEnds) {
  scroll.SetMovementType(ScrollRect::MovementType::Clamped);
  Wheel(kCentre, -2);  // two notches towards the player: further down the list
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 60.0f);
  Wheel(kCentre, 5);
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0.0f);
  Wheel({10, 10}, -1);  // not over the list
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0.0f);
  EXPECT_EQ(events.Scroll(view.Object(), {0, -20}), EventSystem::ClickResult::Clicked);
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 300.0f);
}

TEST_F(ScrollRectTest, DragsReachTheOtherHandlersOnItsObjectAndADisabledViewStandsStill) {
  auto& watcher = view.Object().AddComponent<DragWatcher>();
  scroll.SetEnabled(false);
  Drag(kCentre, kCentre + Vector2{0, 60});
  Wheel(kCentre, -1);
  EXPECT_EQ(content.AnchoredPosition().y, 0.0f);
  EXPECT_EQ(watcher.seen, (std::vector<std::string>{"begin", "drag", "end"}));
}

}  // namespace
}  // namespace hs
