/*
 * Presses a button through real touch events and watches the circle that spreads from the touched
 * point. The checks read the circle's position, scale and alpha after a number of frames of 1/60
 * s, with the whole ripple lasting 0.5 s. SetUp() builds the button, its mask and the circle, and
 * runs two frames before a test begins.
 */
#include "ui/ui_button_android_native_animation.hpp"

#include <gtest/gtest.h>

#include "host/core/rect_transform.hpp"
#include "host/core/time.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/rect_mask_2d.hpp"
#include "ui/canvas_fixture.hpp"

namespace hs {
namespace {

// A 200 x 80 button at the canvas centre (screen 380..580 x 280..360) clipping its ripple.
class RippleTest : public test::CanvasTest {
 protected:
  // Uses the canvas of the base class, which is fully built before this member.
  SceneObject& object = RectTransform::Create(canvas, "Play", {.sizeDelta = {200, 80}}).Object();
  Button* button = nullptr;
  Image* circle = nullptr;

  void SetUp() override {
    object.AddComponent<Image>();
    object.AddComponent<RectMask2D>();
    button = &object.AddComponent<Button>();
    circle = &RectTransform::Create(object, "Circle", {.sizeDelta = {160, 160}})
                  .Object()
                  .AddComponent<Image>();
    // The circle lies over the button, so it must not catch the touch meant for it.
    circle->SetRaycastTarget(false);
    auto& ripple = object.AddComponent<UIButtonAndroidNativeAnimation>(*circle);
    ripple.SetPressedColor(Color(0.2f, 0.4f, 0.6f, 1.0f));
    runner.Step();
    runner.Step();
  }
  // Sends the start of a touch and no end, so the ripple has to begin on the press rather than on
  // a completed click.
  void Press(Vector2 screen) {
    engine.PushInput(InputEvent::Touch({.phase = TouchPhase::Began, .x = screen.x, .y = screen.y}));
    runner.Step();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner.Step();
  }
  float Scale() const { return circle->Object().LocalScale().x; }
};

TEST_F(RippleTest, APressNearACornerGrowsAndFadesTheCircleUnderTheFinger) {
  EXPECT_EQ(Scale(), 0.0f);  // hidden from the first frame
  EXPECT_EQ(circle->GetColor(), Color(0.2f, 0.4f, 0.6f, 1.0f));
  Press({570, 350});  // 90, 30 from the button's centre
  EXPECT_EQ(circle->Rect().AnchoredPosition(), (Vector2{90, 30}));
  // 15 frames are 0.25 s, about half way; with the 16 below it is 31 frames, or 0.517 s, just past
  // the end.
  Frames(15);
  EXPECT_GT(Scale(), 0.3f);
  EXPECT_LT(Scale(), 1.0f);
  EXPECT_LT(circle->Alpha(), 1.0f);
  Frames(16);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FLOAT_EQ(circle->Alpha(), 0.0f);
  EXPECT_FLOAT_EQ(circle->GetColor().g, 0.4f);  // the colour stays, only the alpha fades
}

TEST_F(RippleTest, ASecondPressRestartsFromNothingAtTheNewPointAndAPauseDoesNotStopIt) {
  engine.GetTime().SetTimeScale(0.0f);
  Press({500, 320});
  Frames(10);
  Press({400, 300});
  // The button's centre is at 480, 320, so a press at 400, 300 lies at -80, -20 from it.
  EXPECT_EQ(circle->Rect().AnchoredPosition(), (Vector2{-80, -20}));
  EXPECT_LT(Scale(), 0.05f);
  EXPECT_GT(circle->Alpha(), 0.95f);
  Frames(31);  // 0.5 s of real time, the game standing still
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FLOAT_EQ(circle->Alpha(), 0.0f);
}

TEST_F(RippleTest, ANonInteractableButtonShowsNoRipple) {
  button->SetInteractable(false);
  Press({480, 320});
  // Long enough for a ripple to be plainly visible if one had started.
  Frames(10);
  EXPECT_EQ(Scale(), 0.0f);
}

}  // namespace
}  // namespace hs
