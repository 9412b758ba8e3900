// Punches and shakes: their curves, and that they end exactly where they started.

#include <cmath>
#include <vector>

#include "host/motion/punch_curve.hpp"
#include "host/core/random.hpp"
#include "host/motion/shake_path.hpp"
#include "host/motion/tween_fixture.hpp"

namespace hs::test {
namespace {

// The expected values fit eight swings of 1/8 each. The first peaks in its middle, at 1/16, with
// full strength; the second peaks at 3/16 on the other side with 7/8 of it. Elasticity scales only
// the swings past the start, so 0.5 halves -0.875 to -0.4375.
TEST(PunchCurveTest, PushesOutFullyThenSwingsBackSmallerAndRestsAtZero) {
  EXPECT_EQ(PunchCurve::Evaluate(0.0f, 8, 1.0f), 0.0f);
  EXPECT_EQ(PunchCurve::Evaluate(1.0f, 8, 1.0f), 0.0f);
  EXPECT_NEAR(PunchCurve::Evaluate(1.0f / 16.0f, 8, 1.0f), 1.0f, 1e-6f);     // first push: full
  EXPECT_NEAR(PunchCurve::Evaluate(3.0f / 16.0f, 8, 1.0f), -0.875f, 1e-6f);  // swings past
  EXPECT_NEAR(PunchCurve::Evaluate(3.0f / 16.0f, 8, 0.5f), -0.4375f, 1e-6f);
  float lowest = 0.0f;
  for (int i = 0; i <= 1000; ++i) {
    lowest = std::min(lowest, PunchCurve::Evaluate(static_cast<float>(i) / 1000.0f, 8, 0.0f));
  }
  EXPECT_EQ(lowest, 0.0f);  // no elasticity: never past the start
  EXPECT_NEAR(PunchCurve::Evaluate(0.5f, 1, 1.0f), 1.0f, 1e-6f);  // vibrato 1: one push
}

// Two generators with the same seed must give identical paths, since the path takes its randomness
// from the generator passed in.
TEST(ShakePathTest, SameSeedSameShakeWithinStrengthFadingOutAndBackToZero) {
  std::vector<Vector3> a;
  std::vector<Vector3> b;
  Random ra(42);
  Random rb(42);
  const Vector3 strength{2, 1, 0};
  ShakePath::Build(ra, strength, 10, 90, true, a);
  ShakePath::Build(rb, strength, 10, 90, true, b);
  // Vibrato 10 gives ten shaken points plus a zero point at each end, which makes eleven segments.
  ASSERT_EQ(a.size(), 12u);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.front(), Vector3());
  EXPECT_EQ(a.back(), Vector3());
  for (std::size_t k = 1; k + 1 < a.size(); ++k) {
    // The limit shrinks evenly along the path: 10/11 of the strength at the first shaken point,
    // 1/11 at the last.
    const float fade = 1.0f - static_cast<float>(k) / 11.0f;
    EXPECT_LE(std::fabs(a[k].x), 2.0f * fade + 1e-5f);
    EXPECT_LE(std::fabs(a[k].y), 1.0f * fade + 1e-5f);
    EXPECT_EQ(a[k].z, 0.0f);
  }
  EXPECT_EQ(ShakePath::Evaluate(a, 1.0f), Vector3());
  // Half-way through the first segment lies half of `a[1]`, because the path runs straight between
  // points and starts at zero.
  EXPECT_EQ(ShakePath::Evaluate(a, 0.5f / 11.0f), a[1] * 0.5f);
}

TEST(ShakePathTest, NoRandomnessCrossesStraightBackAndForth) {
  std::vector<Vector3> p;
  Random r(7);
  ShakePath::Build(r, {1, 1, 0}, 4, 0, false, p);
  // Starts at 2 because point 1 follows the zero start and has nothing to mirror. The zero end
  // point is left out as well. Without fading, neighbours have equal length, so each is the exact
  // opposite of the one before.
  for (std::size_t k = 2; k + 1 < p.size(); ++k) {
    EXPECT_NEAR(p[k].x, -p[k - 1].x, 1e-5f);
    EXPECT_NEAR(p[k].y, -p[k - 1].y, 1e-5f);
  }
}

using TweenPunchShakeTest = TweenTest;

TEST_F(TweenPunchShakeTest, APunchOfTheScaleReturnsExactlyToItsStart) {
  SceneObject& button = engine.CreateObject("Button");
  // Values such as 1.3 and 0.7 have no exact float form, so adding an offset and taking it off
  // again could leave a rounding error. The exact comparison at the end rules that out.
  const Vector3 rest{1.3f, 0.7f, 1.0f};
  button.SetLocalScale(rest);
  bool done = false;
  Tweens::PunchScale(button, {0.05f, 0.05f, 0.05f}, 0.4f, {.vibrato = 8, .elasticity = 1.0f})
      .SetEase(Ease::OutSine)
      .OnComplete([&] { done = true; });
  bool moved = false;
  // 30 frames of 1/60 s are 0.5 s, enough to pass the 0.4 s punch.
  for (int i = 0; i < 30; ++i) {
    Frame(1.0 / 60.0);
    moved = moved || !(button.LocalScale() == rest);
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(done);
  EXPECT_EQ(button.LocalScale(), rest);
}

// Both punches run at once on one object. They write different properties, so neither may disturb
// the other's return; 25 frames, about 0.42 s, outlast both.
TEST_F(TweenPunchShakeTest, PunchesOfPositionAndRotationReturnExactlyToo) {
  SceneObject& crate = engine.CreateObject("Crate");
  crate.SetLocalPosition({0.1f, 0.2f, 0.3f});
  crate.SetLocalEulerAngles({0, 0, 12.5f});
  Tweens::PunchPosition(crate, {0.5f, 0, 0}, 0.3f);
  Tweens::PunchRotation(crate, {0, 0, 30}, 0.3f, {.vibrato = 3, .elasticity = 0.5f});
  for (int i = 0; i < 25; ++i) Frame(1.0 / 60.0);
  EXPECT_EQ(crate.LocalPosition(), Vector3(0.1f, 0.2f, 0.3f));
  EXPECT_EQ(crate.LocalEulerAngles(), Vector3(0, 0, 12.5f));
}

TEST_F(TweenPunchShakeTest, ACameraShakeStaysInThePlaneWithinStrengthAndEndsWhereItBegan) {
  SceneObject& camera = engine.CreateObject("Main Camera");
  const Vector3 home{3, 4, -10};
  camera.SetLocalPosition(home);
  bool shaking = true;
  TweenHandle shake =
      Tweens::ShakePosition(camera, 0.5f, 0.2f, {.vibrato = 12, .randomness = 90, .fadeOut = true})
          .OnComplete([&] { shaking = false; });
  float farthest = 0.0f;
  // 29 frames make about 0.483 s, just short of the 0.5 s duration, so the shake must still be
  // running after the loop.
  for (int i = 0; i < 29; ++i) {
    Frame(1.0 / 60.0);
    const Vector3 off = camera.LocalPosition() - home;
    // The strength is a single number here, yet the depth must not move at all: a camera shaken
    // along z would change its distance to the scene.
    EXPECT_EQ(off.z, 0.0f);
    farthest = std::max(farthest, std::max(std::fabs(off.x), std::fabs(off.y)));
  }
  EXPECT_TRUE(shaking);
  // The lower limit keeps the test from passing on a shake that hardly moves.
  EXPECT_GT(farthest, 0.02f);
  EXPECT_LE(farthest, 0.2f + 1e-5f);
  // Brings the total to about 0.517 s, past the end.
  Frame(1.0 / 30.0);
  EXPECT_FALSE(shaking);
  EXPECT_FALSE(shake.IsActive());
  EXPECT_EQ(camera.LocalPosition(), home);
}

TEST_F(TweenPunchShakeTest, ShakesReplayTheSameWayInAFreshEngine) {
  // Each call builds its own engine, so nothing carries over from one trace to the next. Equal
  // traces mean that a fresh engine starts its random numbers from the same state.
  const auto trace = [] {
    HeadlessRunner r{EngineOptions{.fixedStep = 1.0 / 60.0}};
    SceneObject& camera = r.GetEngine().CreateObject("Main Camera");
    TweenManager::Of(r.GetEngine());
    Tweens::ShakeRotation(camera, 0.3f, 5.0f);
    std::vector<float> zs;
    for (int i = 0; i < 20; ++i) {
      r.Step();
      zs.push_back(camera.LocalEulerAngles().z);
    }
    return zs;
  };
  const std::vector<float> first = trace();
  EXPECT_EQ(first, trace());
  // Sample 5 is taken at 0.1 s, in the middle of the shake. The last one, at about 0.33 s, comes
  // after the 0.3 s end and must be exactly zero.
  EXPECT_NE(first[5], 0.0f);
  EXPECT_EQ(first.back(), 0.0f);
}

}  // namespace
}  // namespace hs::test
