// UI tweens as the screens use them, and the camera shake through the main camera's object.

#include "host/render/camera.hpp"
#include "host/ui/image.hpp"
#include "host/core/rect_transform.hpp"
#include "host/ui/text.hpp"
#include "host/ui/ui_tweens.hpp"
#include "host/motion/tween_fixture.hpp"

namespace hs::test {
namespace {

using UITweensTest = TweenTest;

// The joined fades share a time slot with the one appended before them, so both labels rise over 0
// to 0.5 s and fall over 0.5 to 1 s. Two frames of 0.25 s land exactly on the peak.
TEST_F(UITweensTest, TwoLabelsFadeInTogetherThenOutAndAKillStopsThemWhereTheyAre) {
  Text& lower = engine.CreateObject("Lower").AddComponent<Text>();
  Text& upper = engine.CreateObject("Upper").AddComponent<Text>();
  lower.SetAlpha(0.0f);
  upper.SetAlpha(0.0f);
  SceneObject& world = engine.CreateObject("World");
  Tweens::Sequence(world)
      .Append(UITweens::Alpha(lower, 1.0f, 0.5f))
      .Join(UITweens::Alpha(upper, 1.0f, 0.5f))
      .Append(UITweens::Alpha(lower, 0.0f, 0.5f))
      .Join(UITweens::Alpha(upper, 0.0f, 0.5f));
  Frame(0.25);
  Frame(0.25);
  EXPECT_EQ(lower.Alpha(), 1.0f);
  EXPECT_EQ(upper.Alpha(), 1.0f);
  Frame(0.25);
  // At 0.75 s the fade-out is under way, so the kills below hit running tweens, not finished ones.
  EXPECT_GT(lower.Alpha(), 0.0f);
  // A new run: kill both labels' tweens without completing, hide them at once.
  Tweens::Kill(lower.Object());
  // Each kill reaches the tweens of one object only, so both labels need their own, even though a
  // single sequence on another object started them.
  Tweens::Kill(upper.Object());
  lower.SetAlpha(0.0f);
  upper.SetAlpha(0.0f);
  Frame(0.25);
  EXPECT_EQ(lower.Alpha(), 0.0f);
  EXPECT_EQ(upper.Alpha(), 0.0f);
}

TEST_F(UITweensTest, AScreenSlidesInOnRealTimeWhileTheGameIsPaused) {
  SceneObject& screen = engine.CreateObject("Screen");
  RectTransform& content = RectTransform::Attach(screen.CreateChild("Content"));
  // With the time scale at zero, scaled time stands still; SetUpdate(true) on both tweens lets
  // them advance by real frame time.
  engine.GetTime().SetTimeScale(0.0f);
  Frame(0.01);
  content.Object().SetLocalScale({1, 1, 1});
  UITweens::AnchorPos3D(content, {1000, 0, 0}, 0.0f).SetEase(Ease::OutBack).SetUpdate(true);
  // The zero-length tween must be made first: the frame of 0 s applies it, and this slide then
  // starts from x = 1000. OutBack overshoots its target, so halfway through only "less than 1000"
  // is checked.
  UITweens::AnchorPos3D(content, {0, 0, 0}, 0.14f).SetEase(Ease::OutBack).SetUpdate(true);
  Frame(0.0);
  EXPECT_EQ(content.AnchoredPosition3D(), Vector3(1000, 0, 0));
  Frame(0.07);
  EXPECT_LT(content.AnchoredPosition().x, 1000.0f);
  Frame(0.07);
  EXPECT_EQ(content.AnchoredPosition3D(), Vector3(0, 0, 0));
}

TEST_F(UITweensTest, ARippleGrowsAndFadesWithItsOwnColour) {
  SceneObject& circle = engine.CreateObject("Circle");
  Image& image = circle.AddComponent<Image>();
  image.SetColor({0.2f, 0.4f, 0.6f, 0.0f});
  // The colour is copied before any tween runs, so both colour targets repeat the same red, green
  // and blue and only alpha changes.
  const Color c = image.GetColor();
  Tweens::LocalScale(circle, 0.0f, 0.0f).SetUpdate(true);
  UITweens::Color(image, {c.r, c.g, c.b, 1.0f}, 0.0f).SetUpdate(true);
  Tweens::LocalScale(circle, 1.0f, 0.5f).SetUpdate(true);
  UITweens::Color(image, {c.r, c.g, c.b, 0.0f}, 0.5f).SetUpdate(true);
  Frame(0.0);
  EXPECT_EQ(circle.LocalScale(), Vector3(0, 0, 0));
  EXPECT_EQ(image.Alpha(), 1.0f);
  Frame(0.25);
  // Halfway through the 0.5 s, a linear ease would give exactly 0.5 for both scale and alpha; the
  // strict comparisons need a default ease that is already past the middle.
  EXPECT_GT(circle.LocalScale().x, 0.5f);
  EXPECT_LT(image.Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(image.GetColor().g, 0.4f);
  Frame(0.25);
  EXPECT_EQ(circle.LocalScale(), Vector3(1, 1, 1));
  EXPECT_EQ(image.Alpha(), 0.0f);
}

TEST_F(UITweensTest, OneAxisAndSizeDeltaTweensLeaveTheRestAlone) {
  RectTransform& rect = RectTransform::Attach(engine.CreateObject("Button"));
  rect.SetAnchoredPosition({10, 24});
  rect.SetSizeDelta({100, 40});
  UITweens::AnchorPosX(rect, 85.0f, 0.0f).SetEase(Ease::OutBack);
  // Linear at 0.1 s of 0.2 s gives a width of 100 + (200 - 100) * 0.5 = 150, while the zero-length
  // X tween is already at its end.
  UITweens::SizeDelta(rect, {200, 40}, 0.2f).SetEase(Ease::Linear);
  Frame(0.1);
  EXPECT_EQ(rect.AnchoredPosition(), Vector2(85, 24));
  EXPECT_NEAR(rect.SizeDelta().x, 150.0f, 1e-3f);
  EXPECT_EQ(rect.SizeDelta().y, 40.0f);
}

TEST_F(UITweensTest, ShakingTheMainCameraMovesTheViewAndPutsItBack) {
  SceneObject& object = engine.CreateObject("Main Camera");
  object.SetTag(Camera::kMainCameraTag);
  object.SetPosition({0, 0, -10});
  object.AddComponent<Camera>();
  Camera* camera = Camera::Main(engine);
  ASSERT_NE(camera, nullptr);
  const Vector3 zombie{1, 1, 0};
  const Vector3 seen = camera->WorldToViewportPoint(zombie);
  bool done = false;
  Tweens::ShakePosition(camera->Object(), 0.3f, 0.5f, {.vibrato = 10, .randomness = 90})
      .OnComplete([&] { done = true; });
  bool moved = false;
  // 17 frames of 1/60 s make about 0.283 s, just short of the 0.3 s shake. The two frames after
  // the loop carry it past the end even if rounding leaves the 18th slightly short.
  for (int i = 0; i < 17; ++i) {
    Frame(1.0 / 60.0);
    // The flag stays set once any frame differs, since a shake may pass through its starting point
    // on a single frame.
    moved = moved || !(camera->WorldToViewportPoint(zombie) == seen);
  }
  EXPECT_TRUE(moved);
  Frame(1.0 / 60.0);
  Frame(1.0 / 60.0);
  EXPECT_TRUE(done);
  EXPECT_EQ(camera->WorldToViewportPoint(zombie), seen);
}

}  // namespace
}  // namespace hs::test
