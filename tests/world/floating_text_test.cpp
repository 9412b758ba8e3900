// Floating labels: placement over a world point, the two animations, early returns and reuse.

#include <gtest/gtest.h>

#include "host/motion/tweens.hpp"
#include "world/pool_fixture.hpp"

namespace hs::test {
namespace {

using AnimationType = UITextMiscAnimateAndPool::AnimationType;

// Gives each test a camera, a canvas and a parent for labels. The members are built in the order
// they are declared, so canvas must stay ahead of hud, which is created as its child.
class FloatingTextTest : public PoolTest {
 protected:
  // 960 x 640 screen, orthographic half-height 5: the view spans x -7.5..7.5, y -5..5.
  SceneObject& cameraObject = [this]() -> SceneObject& {
    SceneObject& object = engine.CreateObject("Main Camera");
    // The tag makes this the main camera; with the object inactive, DisplayText logs that there is
    // none and shows nothing.
    object.SetTag(Camera::kMainCameraTag);
    object.SetPosition({0, 0, -10});
    object.AddComponent<Camera>();
    return object;
  }();
  SceneObject& canvas = [this]() -> SceneObject& {
    SceneObject& object = engine.CreateObject("Canvas");
    // Deliberately unlike the 960 x 640 screen in size and shape, so a position worked out in
    // screen pixels would fail the checks.
    RectTransform::Attach(object).SetSizeDelta({1000, 500});
    return object;
  }();
  SceneObject& hud = [this]() -> SceneObject& {
    SceneObject& object = canvas.CreateChild("Hud");
    RectTransform::Attach(object).SetSizeDelta({1000, 500});
    return object;
  }();

  PoolController& MakeLabels(int amount) {
    return MakePools([&](PoolController& p) {
      p.SetUICanvasRect(canvas.Handle());
      p.AddPool(PoolType::Text, Data(LabelTemplate(), amount));
    });
  }
  // Free labels wait under this container. Tests fetch their label from here before DisplayText,
  // which moves it under hud.
  SceneObject* Container(PoolController& pools) {
    return pools.FindPool(PoolType::Text)->ContainerTransform.Get();
  }
  static Vector2 Anchored(SceneObject& label) {
    // Dereferenced without a null check, as in LabelText below: pass only objects that carry these
    // components.
    return RectTransform::Of(label)->AnchoredPosition();
  }
  static Text& LabelText(SceneObject& label) { return *label.GetComponent<Text>(); }
};

TEST_F(FloatingTextTest, ALabelIsPlacedOverItsWorldPointWithTheGivenLook) {
  PoolController& pools = MakeLabels(2);
  SceneObject* label = Container(pools)->GetChild(0);
  RectTransform::Of(*label)->SetLocalScale({3, 3, 3});  // left over from an earlier use

  // World x 3.75 in a view from -7.5 to 7.5 is 11.25 / 15 = 0.75, and (0.75 - 0.5) x 1000 = 250.
  // World y 2.5 is 7.5 / 10 = 0.75, and 0.25 x 500 = 125.
  pools.DisplayText("+1", 40, Color{1, 0.5f, 0, 0.5f}, hud, {3.75f, 2.5f},
                    AnimationType::PositionToUp);

  EXPECT_EQ(label->Parent(), &hud);
  EXPECT_TRUE(label->ActiveInHierarchy());
  // Viewport (0.75, 0.75) of a 1000 x 500 canvas, measured from its centre.
  EXPECT_NEAR(Anchored(*label).x, 250.0f, 1e-3f);
  EXPECT_NEAR(Anchored(*label).y, 125.0f, 1e-3f);
  Text& text = LabelText(*label);
  EXPECT_EQ(text.GetText(), "+1");
  EXPECT_EQ(text.FontSize(), 40.0f);
  EXPECT_EQ(text.Alpha(), 0.5f);  // the colour's alpha wins
  // The scale of 3 set above must not survive: each showing starts from 1.
  EXPECT_EQ(RectTransform::Of(*label)->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(FloatingTextTest, PositionToUpRisesGrowsFadesAndReturnsAfterOneSecond) {
  PoolController& pools = MakeLabels(1);
  SceneObject* label = Container(pools)->GetChild(0);
  pools.DisplayText("Hit", 30, Color::White(), hud, {0, 0}, AnimationType::PositionToUp);

  // Half of the one-second animation at 60 frames a second. The 35 frames further down make 65,
  // five more than it needs.
  runner.RunFrames(30);
  EXPECT_TRUE(label->ActiveInHierarchy());
  EXPECT_GT(Anchored(*label).y, 0.0f);
  EXPECT_LT(LabelText(*label).Alpha(), 1.0f);

  runner.RunFrames(35);
  EXPECT_FALSE(label->ActiveSelf());
  EXPECT_EQ(label->Parent(), Container(pools));
  // Returning a label does not reset it: position, scale and alpha keep their final values until
  // the next DisplayText.
  EXPECT_NEAR(Anchored(*label).y, 30.0f, 1e-3f);
  EXPECT_NEAR(Anchored(*label).x, 0.0f, 1e-3f);
  EXPECT_NEAR(RectTransform::Of(*label)->LocalScale().x, 1.1f, 1e-4f);
  EXPECT_NEAR(LabelText(*label).Alpha(), 0.0f, 1e-4f);
}

TEST_F(FloatingTextTest, PositionToRandomUpHeadsForAPointNearTheParentsOrigin) {
  PoolController& pools = MakeLabels(1);
  SceneObject* label = Container(pools)->GetChild(0);
  pools.DisplayText("Wow", 30, Color::White(), hud, {6, -4}, AnimationType::PositionToRandomUp);
  // Checked before any frame runs: world x 6 is viewport 0.9, so the label starts at 0.4 x 1000 =
  // 400, and world y -4 puts it at -200.
  EXPECT_GT(Anchored(*label).x, 300.0f);

  runner.RunFrames(20);
  EXPECT_TRUE(label->ActiveInHierarchy());
  // Still showing after 20 frames and gone after 35, so this animation is shorter than the
  // one-second rise.
  runner.RunFrames(15);
  EXPECT_FALSE(label->ActiveSelf());
  // The end point does not depend on the start: a rise of 30 from -200 would have ended at -170.
  // The x is random, so only its range can be checked.
  EXPECT_NEAR(Anchored(*label).y, 30.0f, 1e-3f);
  EXPECT_GE(Anchored(*label).x, -30.0f);
  EXPECT_LE(Anchored(*label).x, 30.0f);
}

TEST_F(FloatingTextTest, AReturnAllStopsTheLabelsOwnReturn) {
  PoolController& pools = MakeLabels(1);
  SceneObject* label = Container(pools)->GetChild(0);
  pools.DisplayText("Hit", 30, Color::White(), hud, {0, 0}, AnimationType::PositionToUp);
  runner.RunFrames(10);

  pools.ReturnAllPooledObjects(PoolType::Text);
  EXPECT_FALSE(label->ActiveSelf());
  EXPECT_FALSE(label->GetComponent<UITextMiscAnimateAndPool>()->IsAnimating());

  // Taken again by hand, without a new animation: nothing sends it back any more.
  SceneObject* again = pools.GetPooledObject(PoolType::Text);
  ASSERT_EQ(again, label);
  again->SetParent(&hud, false);
  again->SetActive(true);
  // The stopped animation had 50 frames left, so 90 would reveal a return that was still pending.
  runner.RunFrames(90);
  EXPECT_TRUE(label->ActiveInHierarchy());
  EXPECT_EQ(label->Parent(), &hud);
}

// Stopped half-way, by hand or by a return-all, a label stays as it is: its rise, growth and
// fade end with its return.
TEST_F(FloatingTextTest, StoppingALabelEndsItsTweensWhereTheyAre) {
  PoolController& pools = MakeLabels(1);
  SceneObject* label = Container(pools)->GetChild(0);
  // Both ways of stopping run on the same label, so each round has to leave it in the pool for the
  // next.
  for (const bool byReturnAll : {false, true}) {
    SCOPED_TRACE(byReturnAll ? "return-all" : "StopAnimation");
    pools.DisplayText("Hit", 30, Color::White(), hud, {0, 0}, AnimationType::PositionToUp);
    runner.RunFrames(18);
    if (byReturnAll) {
      pools.ReturnAllPooledObjects(PoolType::Text);
    } else {
      label->GetComponent<UITextMiscAnimateAndPool>()->StopAnimation();
    }
    EXPECT_FALSE(Tweens::ManagerOf(*label)->IsTweening(*label));
    const float alpha = LabelText(*label).Alpha();
    const Vector2 at = Anchored(*label);
    const Vector3 scale = RectTransform::Of(*label)->LocalScale();
    // Guards the comparison below: an alpha still at 1 or already at 0 could stay unchanged even
    // with a fade that never ran or had finished.
    ASSERT_GT(alpha, 0.0f);
    ASSERT_LT(alpha, 1.0f);
    runner.RunFrames(90);
    // Exact equality is intended, since no tween may write to the label any more.
    EXPECT_EQ(LabelText(*label).Alpha(), alpha);
    EXPECT_EQ(Anchored(*label), at);
    EXPECT_EQ(RectTransform::Of(*label)->LocalScale(), scale);
    EXPECT_EQ(label->ActiveSelf(), !byReturnAll) << "stopped by hand, nothing returns it";
    // After StopAnimation the label is still under hud and must go back by hand; after a
    // return-all it is already in the pool.
    pools.ReturnPooledObject(PoolType::Text, *label);
  }
}

TEST_F(FloatingTextTest, ALabelTakenAgainStartsWithItsEarlierTweensKilled) {
  PoolController& pools = MakeLabels(1);
  SceneObject* label = Container(pools)->GetChild(0);
  TweenManager* tweens = nullptr;

  pools.DisplayText("One", 30, Color::White(), hud, {0, 0}, AnimationType::PositionToUp);
  tweens = Tweens::ManagerOf(*label);
  ASSERT_NE(tweens, nullptr);
  EXPECT_EQ(tweens->ActiveCount(), 3);  // position, scale, alpha
  runner.RunFrames(18);
  // Returned early: its fade would run on for another 0.7 s.
  pools.ReturnAllPooledObjects(PoolType::Text);

  pools.DisplayText("Two", 30, Color::White(), hud, {0, 0}, AnimationType::PositionToUp);
  ASSERT_EQ(label->Parent(), &hud);
  // Three again, not six: no tween of the first showing is left beside the new ones.
  EXPECT_EQ(tweens->ActiveCount(), 3);
  // The new fade starts from full alpha and runs its own full second.
  runner.RunFrames(45);
  // The first showing would be at 18 + 45 = 63 frames, past its end at 60, so a leftover fade or
  // return would show here. The new one is only at 45.
  EXPECT_TRUE(label->ActiveInHierarchy());
  EXPECT_GT(LabelText(*label).Alpha(), 0.0f);
  EXPECT_EQ(LabelText(*label).GetText(), "Two");
  runner.RunFrames(20);
  EXPECT_FALSE(label->ActiveSelf());
}

TEST_F(FloatingTextTest, WithoutACameraOrAFreeLabelNothingIsShown) {
  PoolController& pools = MakePools([&](PoolController& p) {
    p.SetUICanvasRect(canvas.Handle());
    p.AddPool(PoolType::Text, Data(LabelTemplate(), 1, false));
  });
  pools.DisplayText("a", 30, Color::White(), hud, {0, 0}, AnimationType::PositionToUp);
  // The only label is in use and the pool may not grow.
  pools.DisplayText("b", 30, Color::White(), hud, {0, 0}, AnimationType::PositionToUp);
  EXPECT_TRUE(Logged("may not grow"));
  EXPECT_EQ(hud.ChildCount(), 1);

  // Switched off only after the first label is placed, since placing needs the camera. The 70
  // frames then let that label return, so a free one is waiting and only the missing camera can
  // stop "c".
  cameraObject.SetActive(false);
  runner.RunFrames(70);
  pools.DisplayText("c", 30, Color::White(), hud, {0, 0}, AnimationType::PositionToUp);
  EXPECT_TRUE(Logged("no main camera"));
  // The first label has gone back and "c" was never attached.
  EXPECT_EQ(hud.ChildCount(), 0);
}

}  // namespace
}  // namespace hs::test
