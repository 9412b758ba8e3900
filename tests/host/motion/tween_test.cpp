// Single tweens through the engine's Tweens stage: start values, timing, update modes, targets,
// kill and complete.

#include <cmath>
#include <stdexcept>

#include "host/motion/tween_fixture.hpp"

namespace hs::test {
namespace {

using TweenStateTest = TweenTest;

// The start value is read when the delay is over, not when the tween is made. The end is written
// as given rather than computed, so it can be compared exactly.
TEST_F(TweenStateTest, StartValueIsReadWhenTheDelayEndsAndTheEndIsExact) {
  SceneObject& box = engine.CreateObject("Box");
  box.SetLocalPosition({1, 0, 0});
  int completed = 0;
  TweenHandle h = Tweens::LocalMove(box, {3, 0, 0}, 1.0f)
                      .SetEase(Ease::Linear)
                      .SetDelay(0.5f)
                      .OnComplete([&] { ++completed; });
  Frame(0.25);
  box.SetLocalPosition({2, 0, 0});  // moved while the tween still waits
  Frame(0.25);                      // delay over: begins from (2, 0, 0)
  EXPECT_FLOAT_EQ(box.LocalPosition().x, 2.0f);
  Frame(0.25);
  Frame(0.25);
  // Half of the 1 s has passed since the delay ended: half-way from 2 to 3 is 2.5. A start read at
  // creation would give 2.
  EXPECT_NEAR(box.LocalPosition().x, 2.5f, 1e-5f);
  EXPECT_TRUE(h.IsPlaying());
  Frame(0.25);
  Frame(0.3);  // past the end: lands exactly
  EXPECT_EQ(box.LocalPosition(), Vector3(3, 0, 0));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(h.IsPlaying());
  // One more frame shows that a finished tween does not report completion twice.
  Frame(0.1);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenStateTest, TweensThatNameNoEaseUseTheDefaultOutQuad) {
  SceneObject& box = engine.CreateObject("Box");
  Tweens::LocalScale(box, 2.0f, 1.0f);  // from 1 to 2
  Frame(0.25);
  Frame(0.25);
  // The first check ties the tween to the default constant; the second pins that constant to
  // OutQuad, where 1 - 0.5 squared = 0.75.
  EXPECT_NEAR(box.LocalScale().x, 1.0f + Easing::Evaluate(kDefaultEase, 0.5f), 1e-5f);
  EXPECT_NEAR(box.LocalScale().x, 1.75f, 1e-5f);
}

// A tween made in `Update` is picked up by the tween stage of the same frame, but that frame's
// time does not count for it. A zero-length tween needs no time and so lands at once.
TEST_F(TweenStateTest, ATweenMadeDuringAFrameBeginsInThatFrameAndMovesFromTheNext) {
  SceneObject& box = engine.CreateObject("Box");
  Once& once = box.AddComponent<Once>();
  Frame(0.1);  // Start
  once.call = [&] {
    Tweens::LocalMove(box, {5, 0, 0}, 0.0f);                         // lands at once
    Tweens::LocalScale(box, 3.0f, 1.0f).SetEase(Ease::Linear);      // begins, does not move
  };
  Frame(0.1);
  EXPECT_EQ(box.LocalPosition(), Vector3(5, 0, 0));
  EXPECT_FLOAT_EQ(box.LocalScale().x, 1.0f);
  Frame(0.25);
  Frame(0.25);
  EXPECT_NEAR(box.LocalScale().x, 2.0f, 1e-5f);  // half-way after half its duration
}

// Sets up its own runner because the shared fixture makes the manager before the first frame,
// which is just what must not happen here.
TEST(TweenManagerTest, AManagerMadeDuringAFrameStepsItsFirstTweensFromTheNextFrame) {
  HeadlessRunner runner{EngineOptions{.fixedStep = 0.0}};
  Engine& engine = runner.GetEngine();
  SceneObject& box = engine.CreateObject("Box");
  Once& once = box.AddComponent<Once>();
  runner.Step(0.1);
  once.call = [&] {
    // `Find` only looks and returns null when there is no manager, so asking does not create one.
    EXPECT_EQ(TweenManager::Find(engine), nullptr);
    Tweens::LocalScale(box, 2.0f, 1.0f).SetEase(Ease::Linear);  // makes the manager
  };
  runner.Step(0.1);
  ASSERT_NE(TweenManager::Find(engine), nullptr);
  EXPECT_EQ(box.LocalScale().x, 1.0f);  // its stage runs from the next frame
  runner.Step(0.25);
  EXPECT_NEAR(box.LocalScale().x, 1.25f, 1e-5f);  // with that frame's whole delta
}

// `SetUpdate(true)` puts a tween on real time; the other one stays on game time and stands still
// while the scale is 0.
TEST_F(TweenStateTest, RealTimeTweensRunAtTimeScaleZeroGameTimeTweensWait) {
  SceneObject& real = engine.CreateObject("Real");
  SceneObject& game = engine.CreateObject("Game");
  engine.GetTime().SetTimeScale(0.0f);
  Frame(0.01);  // the new scale applies from this frame
  Tweens::LocalMove(real, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
  Tweens::LocalMove(game, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
  Frame(0.25);
  EXPECT_NEAR(real.LocalPosition().x, 0.5f, 1e-5f);
  EXPECT_EQ(game.LocalPosition().x, 0.0f);
  engine.GetTime().SetTimeScale(0.5f);
  // At scale 0.5 the game tween gets 0.25 s of its 0.5 s and is half-way. The real-time tween has
  // had 0.75 s in all and rests at its end.
  Frame(0.5);  // game time 0.25
  EXPECT_EQ(real.LocalPosition().x, 1.0f);
  EXPECT_NEAR(game.LocalPosition().x, 0.5f, 1e-5f);
}

TEST_F(TweenStateTest, ATweenWhoseTargetWasDestroyedEndsWithoutTouchingIt) {
  SceneObject& label = engine.CreateObject("Label");
  Once& owner = label.AddComponent<Once>();
  float alpha = 1.0f;
  int writes = 0;
  bool completed = false;
  // The value lives in the test, so the setter would still work after the target is gone. Only the
  // manager's check of the target can stop the writes, and the counter shows that it does.
  TweenHandle h = Tweens::Float(
                      owner, [&] { return alpha; },
                      [&](float v) {
                        alpha = v;
                        ++writes;
                      },
                      0.0f, 1.0f)
                      .OnComplete([&] { completed = true; });
  Frame(0.25);
  const int before = writes;
  label.Destroy();
  Frame(0.25);
  Frame(1.0);
  EXPECT_EQ(writes, before);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(h.IsActive());
  // And one made for an object already being destroyed is never made.
  SceneObject& gone = engine.CreateObject("Gone");
  gone.Destroy();
  EXPECT_TRUE(Tweens::LocalMove(gone, {1, 1, 1}, 1.0f).IsNull());
}

TEST_F(TweenStateTest, KillWithoutCompletingLeavesTheValueWithCompletingJumpsToTheEnd) {
  SceneObject& a = engine.CreateObject("A");
  SceneObject& b = engine.CreateObject("B");
  int aDone = 0;
  int bDone = 0;
  TweenHandle ta = Tweens::LocalMove(a, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
    ++aDone;
  });
  TweenHandle tb = Tweens::LocalMove(b, {4, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
    ++bDone;
  });
  Frame(0.25);
  // A quarter of the way to 4 is 1, where a plain kill leaves the object; `Kill(true)` writes the
  // end value and calls back at once, without waiting for a frame.
  ta.Kill();
  tb.Kill(true);
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 1.0f);
  EXPECT_EQ(b.LocalPosition(), Vector3(4, 0, 0));
  EXPECT_EQ(aDone, 0);
  EXPECT_EQ(bDone, 1);
  Frame(1.0);
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 1.0f);
  EXPECT_EQ(bDone, 1);
  tb.Kill(true);  // a stale handle does nothing
  EXPECT_EQ(bDone, 1);
}

// The 5 s delay has not passed, so no start value has been read yet. Completing has to catch up on
// that before it can write the end.
TEST_F(TweenStateTest, CompletingATweenThatHasNotBegunReadsItsStartFirst) {
  SceneObject& a = engine.CreateObject("A");
  int done = 0;
  TweenHandle h = Tweens::LocalMove(a, {2, 0, 0}, 1.0f).SetDelay(5.0f).OnComplete([&] { ++done; });
  h.Complete();
  EXPECT_EQ(a.LocalPosition(), Vector3(2, 0, 0));
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenStateTest, KillByObjectOrIdEndsOnlyTheMatchingTweens) {
  SceneObject& label = engine.CreateObject("Label");
  Once& part = label.AddComponent<Once>();
  SceneObject& other = engine.CreateObject("Other");
  float x = 0.0f;
  // Five tweens set up the cases: one on the object, one on its component, two on another object
  // that share an id, and one there without it.
  TweenHandle onObject = Tweens::LocalMove(label, {1, 0, 0}, 1.0f);
  TweenHandle onComponent =
      Tweens::Float(part, [&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
  TweenHandle elsewhere = Tweens::LocalMove(other, {1, 0, 0}, 1.0f).SetId(7);
  TweenHandle tagged = Tweens::LocalScale(other, 2.0f, 1.0f).SetId(7);
  TweenHandle untagged = Tweens::LocalRotate(other, {0, 0, 90}, 1.0f);
  EXPECT_TRUE(Tweens::IsTweening(label));
  EXPECT_TRUE(Tweens::IsTweening(part));

  // A target built from the object's handle must match in the same way as the object itself.
  EXPECT_TRUE(Tweens::IsTweening(TweenTarget(label.Handle())));
  EXPECT_EQ(Tweens::Kill(label), 2);  // the object's own tweens and its components'
  EXPECT_FALSE(onObject.IsActive());
  EXPECT_FALSE(onComponent.IsActive());
  EXPECT_FALSE(Tweens::IsTweening(label));
  EXPECT_TRUE(elsewhere.IsActive());

  // `untagged` sits on the same object as the two killed here, so its survival shows that the id
  // alone decides.
  EXPECT_EQ(tweens.KillById(7), 2);
  EXPECT_FALSE(elsewhere.IsActive());
  EXPECT_FALSE(tagged.IsActive());
  EXPECT_TRUE(untagged.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 1);
}

TEST_F(TweenStateTest, TweensUpdateInTheOrderTheyWereMade) {
  SceneObject& box = engine.CreateObject("Box");
  Tweens::LocalMove(box, {1, 0, 0}, 1.0f);
  // Both tweens begin at 0 and write the same property in one frame, so the sign of x tells which
  // write came last.
  Tweens::LocalMove(box, {-1, 0, 0}, 1.0f);  // made later: written last, so it wins
  Frame(0.5);
  EXPECT_LT(box.LocalPosition().x, 0.0f);
}

// By default a rotation takes the smaller turn: from 350 to 10 that is +20 degrees, so half-way is
// 360.
TEST_F(TweenStateTest, RotationsTurnTheShortWayOrBeyondAFullTurn) {
  SceneObject& dial = engine.CreateObject("Dial");
  dial.SetLocalEulerAngles({0, 0, 350});
  Tweens::LocalRotate(dial, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  Frame(0.25);
  Frame(0.25);
  EXPECT_NEAR(dial.LocalEulerAngles().z, 360.0f, 1e-3f);  // through 0, not back through 180
  Frame(0.25);
  Frame(0.25);
  EXPECT_FLOAT_EQ(dial.LocalEulerAngles().z, 10.0f);

  // A full turn on the world rotation from 45 degrees: 45 -> -360, read back as 0 afterwards.
  SceneObject& wheel = engine.CreateObject("Wheel");
  wheel.SetEulerAngles({0, 0, 45});
  // In this mode the end angle is taken as it stands, so the wheel travels 405 degrees backwards,
  // more than a full turn.
  Tweens::Rotate(wheel, {0, 0, -360}, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
  Frame(0.25);
  Frame(0.25);
  EXPECT_NEAR(wheel.EulerAngles().z, 202.5f, 1e-2f);  // 45 - 202.5 = -157.5 -> 202.5
  Frame(0.25);
  Frame(0.25);
  EXPECT_NEAR(wheel.EulerAngles().z, 0.0f, 1e-3f);
  Tweens::Rotate(wheel, {0, 0, -360}, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
  Frame(0.25);
  // A quarter of the turn from 0 is -90, read back as 270.
  EXPECT_NEAR(wheel.EulerAngles().z, 270.0f, 1e-2f);  // the next turn starts from 0
}

// The target is an offset here: y goes from 20 to 20 + 30 = 50, and x keeps its 10. Without
// `SetRelative()` the label would end at (0, 30, 0).
TEST_F(TweenStateTest, RelativeTweensAddTheirEndToTheStart) {
  SceneObject& label = engine.CreateObject("Label");
  label.SetLocalPosition({10, 20, 0});
  Tweens::LocalMove(label, {0, 30, 0}, 1.0f).SetRelative();
  for (int i = 0; i < 4; ++i) Frame(0.25);
  EXPECT_EQ(label.LocalPosition(), Vector3(10, 50, 0));
}

TEST_F(TweenStateTest, ManualTweensMoveOnlyWhenStepped) {
  SceneObject& box = engine.CreateObject("Box");
  TweenHandle h =
      Tweens::LocalMove(box, {1, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Manual);
  // The engine's frame must pass over a manual tween; only `ManualStep` moves it.
  Frame(0.5);
  EXPECT_EQ(box.LocalPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(h.ManualStep(0.25f), 0.0f);
  EXPECT_NEAR(box.LocalPosition().x, 0.25f, 1e-6f);
  // 0.25 s are already played, so the tween uses 0.75 s of this step and returns the rest.
  EXPECT_NEAR(h.ManualStep(1.0f), 0.25f, 1e-6f);  // the time it did not use
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenStateTest, CallbacksMayKillAndMakeTweensWhileTheStageRuns) {
  SceneObject& a = engine.CreateObject("A");
  SceneObject& b = engine.CreateObject("B");
  // Declared empty first so that the callback can capture it; it gets its tween below, before any
  // frame runs.
  TweenHandle later;
  Tweens::LocalMove(a, {1, 0, 0}, 0.1f).OnComplete([&] {
    later.Kill();
    Tweens::LocalMove(a, {2, 0, 0}, 0.0f);  // made in the stage: lands in the same stage
  });
  later = Tweens::LocalMove(b, {9, 0, 0}, 1.0f);  // made after: its turn comes after the kill
  Frame(0.2);
  EXPECT_EQ(a.LocalPosition(), Vector3(2, 0, 0));
  // Still at its start, so the killed tween did not get a single write in that frame although the
  // stage was already running.
  EXPECT_EQ(b.LocalPosition(), Vector3(0, 0, 0));  // killed before its turn
  Frame(0.1);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

// The throwing tween is made first and so runs first. Its exception must be caught and logged for
// that tween alone, or the move behind it would not get its turn.
TEST_F(TweenStateTest, ASetterThatThrowsEndsItsTweenAndTheOthersGoOn) {
  SceneObject& box = engine.CreateObject("Box");
  Tweens::Float(box, [] { return 0.0f; }, [](float) { throw std::runtime_error("broken"); },
                1.0f, 1.0f);
  Tweens::LocalMove(box, {1, 0, 0}, 0.1f);
  Frame(0.2);
  EXPECT_EQ(box.LocalPosition().x, 1.0f);
  ASSERT_FALSE(log.lines.empty());
  EXPECT_EQ(log.lines.front().kind, LogKind::Exception);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

// Compares against the count at the start instead of a fixed number, so the test does not depend
// on the size of the pool.
TEST_F(TweenStateTest, TweensComeFromAPoolMadeUpFrontAndFinishedOnesReturnToIt) {
  const int idle = tweens.PooledCount();
  EXPECT_GT(idle, 5);  // made before the first tween is asked for
  SceneObject& box = engine.CreateObject("Box");
  for (int i = 0; i < 5; ++i) Tweens::LocalMove(box, {1, 0, 0}, 0.1f);
  EXPECT_EQ(tweens.PooledCount(), idle - 5);
  Frame(0.2);
  // The tweens end in the frame before; the count is read only after one more short frame, by
  // which time all five are back.
  Frame(0.01);
  EXPECT_EQ(tweens.PooledCount(), idle);
  TweenHandle again = Tweens::LocalMove(box, {2, 0, 0}, 0.1f);
  EXPECT_EQ(tweens.PooledCount(), idle - 1);
  EXPECT_TRUE(again.IsActive());
}

}  // namespace
}  // namespace hs::test
