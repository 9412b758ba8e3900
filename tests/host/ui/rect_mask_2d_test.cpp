#include <gtest/gtest.h>

#include "host/draw/draw_list_builder.hpp"
#include "host/ui/button.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_mask_2d.hpp"
#include "host/ui/ui_fixture.hpp"

namespace hs {
namespace {

// A 200 x 100 masked viewport at the canvas centre (screen 380..580 x 270..370) over a panel,
// holding a button that sticks out of its right half and a row scrolled wholly out of it.
class RectMask2DTest : public test::UiTest {
 protected:
  EventSystem events{engine};
  DrawListBuilder builder{engine};
  Canvas& canvas = MakeCanvas();  // 960 x 640 at scale 1
  RectTransform& viewport = MakeRect(canvas.Object(), "Viewport", {}, {200, 100});
  RectMask2D& mask = viewport.Object().AddComponent<RectMask2D>();
  Image& panel = viewport.Object().AddComponent<Image>();
  RectTransform& half = MakeRect(viewport.Object(), "Half", {100, 0}, {100, 60});  // 530..630
  RectTransform& gone = MakeRect(viewport.Object(), "Gone", {0, -200}, {100, 60});
  int clicks = 0;

  void SetUp() override {
    half.Object().AddComponent<Image>().SetColor(Color(1, 0, 0, 1));
    half.Object().AddComponent<Button>().OnClick().AddListener([this] { ++clicks; });
    gone.Object().AddComponent<Image>();
    runner.Step();
  }
  void Tap(Vector2 screen) {
    engine.PushInput(InputEvent::Touch({.phase = TouchPhase::Began, .x = screen.x, .y = screen.y}));
    runner.Step();
    engine.PushInput(InputEvent::Touch({.phase = TouchPhase::Ended, .x = screen.x, .y = screen.y}));
    runner.Step();
  }
};

TEST_F(RectMask2DTest, AChildHalfOutsideIsClippedToTheMaskAndOneWhollyOutsideIsNotDrawn) {
  const DrawList& list = builder.List();
  ASSERT_EQ(list.CanvasItems().size(), 2u);  // the panel and the half-hidden button
  EXPECT_EQ(list.CanvasItems()[0].clip, kNoClip);  // a mask does not clip its own graphic
  const DrawRect* clip = list.ClipRect(list.CanvasItems()[1].clip);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(*clip, (DrawRect{380, 270, 200, 100}));
  EXPECT_EQ(list.Images()[1].rect, (DrawRect{530, 290, 100, 60}));  // whole; the clip cuts it

  mask.SetEnabled(false);
  runner.Step();
  EXPECT_EQ(builder.List().CanvasItems().size(), 3u);
  for (const CanvasItem& item : builder.List().CanvasItems()) EXPECT_EQ(item.clip, kNoClip);
}

TEST_F(RectMask2DTest, APointerOnTheHiddenHalfDoesNotReachTheChild) {
  Tap({600, 320});  // on the button, outside the mask
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(events.RaycastTop({600, 320}), nullptr);
  Tap({550, 320});  // on its visible half
  EXPECT_EQ(clicks, 1);
}

TEST_F(RectMask2DTest, AClickByPathAimsAtTheVisiblePartAndAWhollyMaskedElementIsBlocked) {
  EXPECT_EQ(events.ClickByPath("Viewport/Half"), EventSystem::ClickResult::Clicked);
  EXPECT_EQ(clicks, 1);
  gone.Object().AddComponent<Button>();
  EXPECT_EQ(events.ClickByPath("Viewport/Gone"), EventSystem::ClickResult::Blocked);
}

}  // namespace
}  // namespace hs
