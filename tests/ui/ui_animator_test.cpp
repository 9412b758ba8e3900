/*
 * Follows the transitions of UIAnimator on a single Info screen by stepping short frames and
 * reading the scale and position of its content. Make() builds the screen and sets the time scale
 * to 0, so the tests that use it also prove that transitions run on real time. The expected values
 * depend on how many frames have been played: a display is finished after 0.15 s and a hide after
 * about 0.1 s. The calls named Animation start a transition, while DisplayUI() and HideUI() place
 * the content at once.
 */
#include "ui/ui_animator.hpp"

#include <gtest/gtest.h>

#include "host/core/time.hpp"
#include "ui/screens_fixture.hpp"

namespace hs::test {
namespace {

using Display = UIAnimator::DisplayAnimationType;
using Hide = UIAnimator::HideAnimationType;

class UIAnimatorTest : public ScreensTest {
 protected:
  // The tests change just the config they care about. One ordinary frame runs after the build,
  // before the animator is handed out.
  UIAnimator& Make(UIAnimator::Config config = {}) {
    Build({UIType::Info}, {}, config);
    engine.GetTime().SetTimeScale(0.0f);  // transitions play while the game is paused
    Frame();
    return *ScreenObject(UIType::Info).GetComponent<UIAnimator>();
  }
  RectTransform& Info() { return Content(UIType::Info); }
  float ScaleX() { return Info().LocalScale().x; }
  // Frames of 10 ms until `seconds` have passed.
  void Play(double seconds) {
    // The small slack absorbs rounding: ten additions of 0.01 come to slightly less than 0.1, so
    // without it Play(0.1) would run an eleventh frame.
    for (double t = 0.0; t < seconds - 1e-9; t += 0.01) Frame(0.01);
  }
};

TEST_F(UIAnimatorTest, DefaultDisplayPopsInFromNothingOnRealTimeWithAnOvershoot) {
  UIAnimator& animator = Make();
  animator.DisplayAnimation();
  EXPECT_FLOAT_EQ(ScaleX(), 0.0f);
  EXPECT_EQ(Info().AnchoredPosition(), (Vector2{0, 0}));
  float peak = 0.0f;
  // Thirteen frames make 0.13 s, just before the end. The largest scale is collected on the way
  // because the overshoot has settled again by the time the transition is over.
  for (int i = 0; i < 13; ++i) {
    Frame(0.01);
    peak = std::max(peak, ScaleX());
  }
  EXPECT_TRUE(animator.IsAnimating());
  EXPECT_GT(peak, 1.0f);  // out-back goes past normal size
  Play(0.02);
  EXPECT_FALSE(animator.IsAnimating());
  EXPECT_EQ(Info().LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(UIAnimatorTest, DefaultHideShrinksToNothingIn90Milliseconds) {
  UIAnimator& animator = Make();
  // Puts the content at full size without a transition, so the hide starts from a scale of 1.
  animator.DisplayUI();
  animator.HideAnimation();
  // The three checks fall at 0.03, 0.08 and 0.10 s, the last one just after the 90 ms are up.
  Play(0.03);
  EXPECT_GT(ScaleX(), 0.0f);
  EXPECT_LT(ScaleX(), 1.0f);
  Play(0.05);
  EXPECT_NE(ScaleX(), 0.0f);  // out-back swings just past nothing before it settles
  Play(0.02);
  EXPECT_EQ(Info().LocalScale(), (Vector3{0, 0, 0}));
  EXPECT_EQ(Info().AnchoredPosition(), (Vector2{0, 0}));  // stays at the centre
}

TEST_F(UIAnimatorTest, SlideDisplayAfterAScaleHideRestoresTheScaleAtOnce) {
  UIAnimator& animator = Make({.displayAnimation = Display::RightToCenter});
  animator.DisplayUI();
  animator.HideAnimation();
  Play(0.1);
  ASSERT_EQ(Info().LocalScale(), (Vector3{0, 0, 0}));
  animator.DisplayAnimation();
  // The earlier hide left the scale at 0; if the slide did not restore it, the content would move
  // in unseen.
  EXPECT_EQ(Info().LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(Info().AnchoredPosition(), (Vector2{1000, 0}));
  Frame(0.05);
  EXPECT_LT(Info().AnchoredPosition().x, 1000.0f);
  Play(0.1);
  EXPECT_NEAR(Info().AnchoredPosition().x, 0.0f, 1e-3f);
}

TEST_F(UIAnimatorTest, SlidesStartAndEndOneThousandUnitsOut) {
  struct Case {
    Display display;
    Vector2 start;
    Hide hide;
    Vector2 end;
  };
  // In three of the four pairs the content leaves by another side than it came from, so a mix-up
  // of display and hide directions would show.
  const Case cases[] = {
      {Display::TopToCenter, {0, 1000}, Hide::CenterToTop, {0, 1000}},
      {Display::BottomToCenter, {0, -1000}, Hide::CenterToRight, {1000, 0}},
      {Display::LeftToCenter, {-1000, 0}, Hide::CenterToBottom, {0, -1000}},
      {Display::RightToCenter, {1000, 0}, Hide::CenterToLeft, {-1000, 0}},
  };
  // Each round builds a complete new scene. Info() follows along because Build() replaces the
  // controller it looks through. Make() is not used, so the time scale stays as the engine set it.
  for (const Case& c : cases) {
    Build({UIType::Info}, {}, {.displayAnimation = c.display, .hideAnimation = c.hide});
    UIAnimator& live = *ScreenObject(UIType::Info).GetComponent<UIAnimator>();
    live.DisplayAnimation();
    EXPECT_EQ(Info().AnchoredPosition(), c.start);
    Play(0.15);
    EXPECT_NEAR(Info().AnchoredPosition().x, 0.0f, 1e-3f);
    EXPECT_NEAR(Info().AnchoredPosition().y, 0.0f, 1e-3f);
    live.HideAnimation();
    Play(0.1);
    EXPECT_NEAR(Info().AnchoredPosition().x, c.end.x, 1e-3f);
    EXPECT_NEAR(Info().AnchoredPosition().y, c.end.y, 1e-3f);
    // A slide moves the content out but must leave its scale alone.
    EXPECT_EQ(Info().LocalScale(), (Vector3{1, 1, 1}));
    // Removes the whole tree from its root, and the frame after it runs before the next round
    // builds its own.
    ScreenObject(UIType::Info).Root().Destroy();
    Frame();
  }
}

TEST_F(UIAnimatorTest, BigScaleHideGrowsThenVanishes) {
  UIAnimator& animator = Make({.hideAnimation = Hide::ScaleNormalToBigAtCenter});
  animator.DisplayUI();
  animator.HideAnimation();
  // At 0.08 s the content is still growing; by 0.11 s it must have dropped to 0 instead of staying
  // large.
  Play(0.08);
  EXPECT_GT(ScaleX(), 1.5f);
  Play(0.03);
  EXPECT_EQ(Info().LocalScale(), (Vector3{0, 0, 0}));
}

TEST_F(UIAnimatorTest, BigScaleDisplayShrinksToNormal) {
  UIAnimator& animator = Make({.displayAnimation = Display::ScaleBigToNormalAtCenter});
  animator.DisplayAnimation();
  // x and y start at double size while z stays at 1.
  EXPECT_EQ(Info().LocalScale(), (Vector3{2, 2, 1}));
  Play(0.15);
  EXPECT_EQ(Info().LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(UIAnimatorTest, AHideRightAfterADisplayReallyHides) {
  UIAnimator& animator = Make();
  animator.DisplayAnimation();
  // The display has run for just 0.02 s when the hide starts. If it were left running, it would
  // bring the scale back to 1 after the hide had finished.
  Frame(0.02);
  animator.HideAnimation();
  Play(0.3);  // well past the display's own end
  EXPECT_EQ(Info().LocalScale(), (Vector3{0, 0, 0}));
  // A collapsed content takes no taps.
  EXPECT_FALSE(Info().ContainsScreenPoint(Info().Position().XY()));
}

TEST_F(UIAnimatorTest, InstantPlacementStopsARunningTransition) {
  UIAnimator& animator = Make({.displayAnimation = Display::TopToCenter});
  animator.DisplayAnimation();
  Frame(0.05);
  // HideUI() puts the content at y = -1000, while the running slide comes from +1000 towards 0.
  // Ending at -1000 after 0.2 s shows that the slide was stopped.
  animator.HideUI();
  Play(0.2);
  EXPECT_EQ(Info().AnchoredPosition(), (Vector2{0, -1000}));
  // The same in the other direction: no frame passes between the two calls, and a hide left
  // running would shrink the content to 0.
  animator.HideAnimation();
  animator.DisplayUI();
  Play(0.2);
  EXPECT_EQ(Info().AnchoredPosition(), (Vector2{0, 0}));
  EXPECT_EQ(Info().LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(UIAnimatorTest, BackgroundShowsUnderTheContentAndHidesWhereItWas) {
  UIAnimator& animator = Make();
  SceneObject& screen = ScreenObject(UIType::Info);
  // The background becomes the first child, so the content moves to index 1. Code that looked for
  // the content at index 0 on each call would now move the background instead.
  animator.DisplayBackgroundAnimation();
  EXPECT_EQ(background->Parent(), &screen);
  EXPECT_EQ(screen.GetChild(0), background);
  EXPECT_EQ(background->Rect()->AnchoredPosition(), (Vector2{0, 0}));
  EXPECT_TRUE(background->GetComponent<Button>()->Interactable());
  // The content is still the screen's own first child, not the background.
  animator.HideUI();
  EXPECT_EQ(Info().AnchoredPosition(), (Vector2{0, -1000}));
  EXPECT_EQ(background->Rect()->AnchoredPosition(), (Vector2{0, 0}));

  // Hiding leaves the background under the same screen, moves it out of view and turns its button
  // off so it cannot take a click.
  animator.HideBackgroundAnimation();
  EXPECT_EQ(background->Parent(), &screen);
  EXPECT_EQ(background->Rect()->AnchoredPosition(), (Vector2{0, -1000}));
  EXPECT_FALSE(background->GetComponent<Button>()->Interactable());
}

}  // namespace
}  // namespace hs::test
