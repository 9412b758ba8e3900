// Sequences: the timeline walk (time passed on, events once and in order), join, insert,
// zero-length steps, sequence-wide ease, update mode, targets, kill and complete.

#include <string>
#include <vector>

#include "host/motion/tween_fixture.hpp"

namespace hs::test {
namespace {

using TweenSequenceTest = TweenTest;

// Both steps take 0.1 s, so a single step of 0.25 s has to finish the first, fire the callback,
// start and finish the second, and hand back the 0.05 s left over.
TEST_F(TweenSequenceTest, OneLongFrameWalksThroughShortStepsAndPassesOnTheRest) {
  SceneObject& box = engine.CreateObject("Box");
  std::vector<std::string> calls;
  TweenSequence s = tweens.CreateSequence();
  // The callbacks read the position at the moment they run, which proves that a step writes its
  // end value before it reports completion.
  s.Append(Tweens::LocalMove(box, {1, 0, 0}, 0.1f).OnComplete([&] {
     calls.push_back("first at x=" + std::to_string(box.LocalPosition().x));
   }))
      .AppendCallback([&] { calls.push_back("between"); })
      .Append(Tweens::LocalMove(box, {1, 2, 0}, 0.1f).OnComplete([&] {
        calls.push_back("second at y=" + std::to_string(box.LocalPosition().y));
      }))
      .OnComplete([&] { calls.push_back("sequence"); })
      .SetUpdate(TweenUpdate::Manual);
  EXPECT_NEAR(s.Duration(), 0.2f, 1e-6f);

  const float unused = s.ManualStep(0.25f);

  EXPECT_NEAR(unused, 0.05f, 1e-6f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first at x=1.000000", "between",
                                              "second at y=2.000000", "sequence"}));
  EXPECT_EQ(box.LocalPosition(), Vector3(1, 2, 0));  // the second step began from the first's end
  EXPECT_FALSE(s.IsActive());
  // Stepping a finished sequence changes nothing and calls nothing again.
  s.ManualStep(1.0f);
  EXPECT_EQ(calls.size(), 4u);
}

// No manual mode here: the same 0.2 s timeline is driven by one engine frame of 0.25 s. The
// sequence is not kept in a variable, since it plays without anyone holding its handle.
TEST_F(TweenSequenceTest, TheEngineStepsSequencesWithTheSameWalk) {
  SceneObject& box = engine.CreateObject("Box");
  int first = 0;
  int second = 0;
  tweens.CreateSequence()
      .Append(Tweens::LocalMove(box, {1, 0, 0}, 0.1f))
      .AppendCallback([&] { ++first; })
      .Append(Tweens::LocalMove(box, {2, 0, 0}, 0.1f))
      .AppendCallback([&] { ++second; });
  Frame(0.25);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(box.LocalPosition(), Vector3(2, 0, 0));
}

// `Join` starts a step at the start of the one before it, and the next `Append` goes behind the
// pair. Four steps of 0.5 s therefore last 1 s, not 2 s.
TEST_F(TweenSequenceTest, JoinRunsAStepTogetherWithThePreviousOne) {
  SceneObject& lower = engine.CreateObject("Lower");
  SceneObject& upper = engine.CreateObject("Upper");
  TweenSequence s = tweens.CreateSequence();
  s.Append(Tweens::LocalMove(lower, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Join(Tweens::LocalMove(upper, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Append(Tweens::LocalMove(lower, {0, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .Join(Tweens::LocalMove(upper, {0, 0, 0}, 0.5f).SetEase(Ease::Linear));
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Frame(0.25);
  EXPECT_NEAR(lower.LocalPosition().x, 0.5f, 1e-6f);
  EXPECT_NEAR(upper.LocalPosition().x, 0.5f, 1e-6f);
  Frame(0.25);
  Frame(0.25);
  // At 0.75 s both objects are half-way back, so x is 0.5 again although the timeline has moved on
  // by half a second.
  EXPECT_NEAR(lower.LocalPosition().x, 0.5f, 1e-6f);
  EXPECT_NEAR(upper.LocalPosition().x, 0.5f, 1e-6f);
  Frame(0.25);
  EXPECT_EQ(lower.LocalPosition().x, 0.0f);
  EXPECT_EQ(upper.LocalPosition().x, 0.0f);
}

// `Insert` and `InsertCallback` place things at an absolute time and leave the end of the timeline
// alone when they fit inside it. The callback appended after them still lands at 1.0 s.
TEST_F(TweenSequenceTest, InsertIntervalAndInsertedCallbacksLandWhereTheySay) {
  SceneObject& box = engine.CreateObject("Box");
  std::vector<std::string> calls;
  TweenSequence s = tweens.CreateSequence();
  s.AppendInterval(0.5f)
      .Append(Tweens::LocalMove(box, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))  // 0.5 .. 1.0
      .Insert(0.25f, Tweens::LocalScale(box, 2.0f, 0.25f))                    // 0.25 .. 0.5
      .InsertCallback(0.75f, [&] { calls.push_back("0.75"); })
      .AppendCallback([&] { calls.push_back("end"); })
      .SetUpdate(TweenUpdate::Manual);
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  // The timeline stands at 0.5 s: the inserted scale has just ended and the move is only about to
  // begin.
  s.ManualStep(0.5f);
  EXPECT_EQ(box.LocalPosition().x, 0.0f);
  EXPECT_EQ(box.LocalScale().x, 2.0f);
  // At 0.8 s the move is 0.3 s into its 0.5 s, which gives x = 0.6, and the callback at 0.75 s has
  // been passed.
  s.ManualStep(0.3f);
  EXPECT_EQ(calls, (std::vector<std::string>{"0.75"}));
  EXPECT_NEAR(box.LocalPosition().x, 0.6f, 1e-5f);
  s.ManualStep(0.2f);
  EXPECT_EQ(calls, (std::vector<std::string>{"0.75", "end"}));
}

TEST_F(TweenSequenceTest, AZeroLengthFirstStepJumpsBeforeTheNextStepGlides) {
  // A screen slide: jump to the start point, then glide to the centre, on real time.
  SceneObject& content = engine.CreateObject("Content");
  // Game time stands still, so any movement below can only come from real time, which
  // `SetUpdate(true)` selects.
  engine.GetTime().SetTimeScale(0.0f);
  tweens.CreateSequence()
      .Append(Tweens::LocalMove(content, {1000, 0, 0}, 0.0f).SetEase(Ease::OutBack))
      .Append(Tweens::LocalMove(content, {0, 0, 0}, 0.2f).SetEase(Ease::Linear))
      .SetUpdate(true);
  Frame(0.1);
  // Half of the 0.2 s glide from 1000 to 0 gives 500. Had the glide read its start when it was
  // made, the box would have stayed at 0.
  EXPECT_NEAR(content.LocalPosition().x, 500.0f, 1e-3f);  // glided from 1000, not from 0
  Frame(0.1);
  EXPECT_EQ(content.LocalPosition().x, 0.0f);
}

TEST_F(TweenSequenceTest, TwoSeparateTweensMadeTogetherJumpThenGlideToo) {
  // The screen animator makes the jump and the glide as two tweens in one call.
  SceneObject& content = engine.CreateObject("Content");
  Once& screen = content.AddComponent<Once>();
  // Gives the component a frame of its own first, so that the call armed next runs in an ordinary
  // `Update`.
  Frame(0.1);
  screen.call = [&] {
    // The order of these two lines matters: tweens run in the order they were made, so the jump is
    // written before the glide reads its start value.
    Tweens::LocalMove(content, {0, -1000, 0}, 0.0f).SetUpdate(true);
    Tweens::LocalMove(content, {0, 0, 0}, 0.2f).SetEase(Ease::Linear).SetUpdate(true);
  };
  Frame(0.1);
  EXPECT_EQ(content.LocalPosition().y, -1000.0f);  // jumped in the frame it was asked for
  Frame(0.1);
  // The glide uses no time in the frame that made it. This is its first 0.1 s of 0.2 s, so half of
  // the way from -1000 is left.
  EXPECT_NEAR(content.LocalPosition().y, -500.0f, 1e-3f);
}

// InQuad squares the progress. Per step, 0.5 s is half of a 1 s step: 0.5 squared is 0.25, so the
// scale is 1.25. Over the whole 2 s it is a quarter: 0.25 squared is 0.0625, or 0.125 s of
// timeline.
TEST_F(TweenSequenceTest, ASequenceWideEaseBendsTheWholeTimelineNotEachStep) {
  SceneObject& perStep = engine.CreateObject("PerStep");
  SceneObject& whole = engine.CreateObject("Whole");
  // Grow to 2 over 1 s, back to 1 over 1 s.
  TweenSequence a = tweens.CreateSequence();
  a.Append(Tweens::LocalScale(perStep, 2.0f, 1.0f).SetEase(Ease::InQuad))
      .Append(Tweens::LocalScale(perStep, 1.0f, 1.0f).SetEase(Ease::InQuad))
      .SetUpdate(TweenUpdate::Manual);
  TweenSequence b = tweens.CreateSequence();
  b.Append(Tweens::LocalScale(whole, 2.0f, 1.0f).SetEase(Ease::Linear))
      .Append(Tweens::LocalScale(whole, 1.0f, 1.0f).SetEase(Ease::Linear))
      .SetEase(Ease::InQuad)
      .SetUpdate(TweenUpdate::Manual);

  a.ManualStep(0.5f);
  b.ManualStep(0.5f);
  EXPECT_NEAR(perStep.LocalScale().x, 1.25f, 1e-5f);  // InQuad(0.5) of the first step
  EXPECT_NEAR(whole.LocalScale().x, 1.125f, 1e-5f);   // timeline at 2 x InQuad(0.25) = 0.125 s
  a.ManualStep(0.5f);
  b.ManualStep(0.5f);
  EXPECT_EQ(perStep.LocalScale().x, 2.0f);           // the first step is over
  // Half of the 2 s has passed: 0.5 squared is 0.25, and 0.25 x 2 s = 0.5 s, the middle of the
  // linear growth from 1 to 2.
  EXPECT_NEAR(whole.LocalScale().x, 1.5f, 1e-5f);    // timeline at 0.5 s
  a.ManualStep(1.0f);
  b.ManualStep(1.0f);
  EXPECT_EQ(perStep.LocalScale().x, 1.0f);
  EXPECT_EQ(whole.LocalScale().x, 1.0f);
}

// OutBounce reaches the end, falls back to about three quarters and rises again before it settles.
// The walk has to move the steps backwards with it, but a callback that has fired must stay fired.
TEST_F(TweenSequenceTest, AnEaseThatGoesBackStillFiresEveryCallbackOnce) {
  SceneObject& box = engine.CreateObject("Box");
  int hits = 0;
  TweenSequence s = tweens.CreateSequence();
  s.Append(Tweens::LocalMove(box, {1, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++hits; })
      .Append(Tweens::LocalMove(box, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++hits; })
      .SetEase(Ease::OutBounce)
      .SetUpdate(TweenUpdate::Manual);
  // Starts above any x the box can reach, so the first sample after the peak replaces it.
  float lowestAfterPeak = 9.0f;
  bool peaked = false;
  for (int i = 0; i < 110; ++i) {  // a few more than 1 s: float sums may fall short
    s.ManualStep(0.01f);
    if (box.LocalPosition().x > 1.9f) peaked = true;
    if (peaked) lowestAfterPeak = std::min(lowestAfterPeak, box.LocalPosition().x);
  }
  EXPECT_EQ(hits, 2);
  EXPECT_LT(lowestAfterPeak, 1.9f);  // the bounce moved the steps back
  EXPECT_EQ(box.LocalPosition().x, 2.0f);
}

TEST_F(TweenSequenceTest, TheSequenceUpdateModeRulesItsSteps) {
  SceneObject& box = engine.CreateObject("Box");
  engine.GetTime().SetTimeScale(0.0f);
  // A new time scale takes effect with the next frame, so one short frame passes before the
  // sequence is made.
  Frame(0.01);
  // The step asks for game time, the sequence for real time. With the time scale at 0 the step
  // would not move if its own setting counted; 0.25 s of 0.5 s shows that the sequence decides.
  tweens.CreateSequence()
      .Append(Tweens::LocalMove(box, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetUpdate(false))
      .SetUpdate(true);
  Frame(0.25);
  EXPECT_NEAR(box.LocalPosition().x, 0.5f, 1e-5f);
}

TEST_F(TweenSequenceTest, AStepWhoseTargetIsGoneIsSkippedAndTheSequenceGoesOn) {
  SceneObject& keep = engine.CreateObject("Keep");
  SceneObject& doomed = engine.CreateObject("Doomed");
  int doomedDone = 0;
  int end = 0;
  tweens.CreateSequence()
      .Append(Tweens::LocalMove(keep, {1, 0, 0}, 0.2f))
      .Append(Tweens::LocalMove(doomed, {1, 0, 0}, 0.2f).OnComplete([&] { ++doomedDone; }))
      .Append(Tweens::LocalMove(keep, {2, 0, 0}, 0.2f))
      .OnComplete([&] { ++end; });
  // The target is destroyed while the first step still plays, before its own step has begun.
  Frame(0.1);
  doomed.Destroy();
  // Together with the first frame this makes 0.7 s, more than the full 0.6 s timeline, so the
  // sequence gets to its end even if the skipped step keeps its place in time.
  for (int i = 0; i < 6; ++i) Frame(0.1);
  // A skipped step does not count as completed, so its own callback stays silent while the
  // sequence's callback still runs.
  EXPECT_EQ(doomedDone, 0);
  EXPECT_EQ(end, 1);
  EXPECT_EQ(keep.LocalPosition().x, 2.0f);
}

// The sequence belongs to the component, and the component goes with its object. The frame after
// the destruction would carry the timeline to 0.15 s, past the callback at 0.1 s, so the count
// shows that it really stopped.
TEST_F(TweenSequenceTest, ASequenceTiedToItsOwnerEndsQuietlyWithIt) {
  SceneObject& owner = engine.CreateObject("Owner");
  Once& component = owner.AddComponent<Once>();
  int calls = 0;
  TweenSequence s = Tweens::Sequence(component);
  s.AppendInterval(0.1f).AppendCallback([&] { ++calls; });
  Frame(0.05);
  owner.Destroy();
  Frame(0.1);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, KillByTargetEndsSequencesWithAStepOnIt) {
  SceneObject& lower = engine.CreateObject("Lower");
  SceneObject& upper = engine.CreateObject("Upper");
  SceneObject& world = engine.CreateObject("World");
  // The sequence is tied to a third object, so killing by `lower` can only find it through the
  // step inside.
  TweenSequence s = Tweens::Sequence(world);
  s.Append(Tweens::LocalMove(lower, {1, 0, 0}, 0.5f)).Join(Tweens::LocalMove(upper, {1, 0, 0}, 0.5f));
  Frame(0.1);
  const float x = lower.LocalPosition().x;
  EXPECT_TRUE(Tweens::IsTweening(lower));
  // The whole sequence counts as one, not one for each step, and the joined step on `upper` ends
  // with it.
  EXPECT_EQ(Tweens::Kill(lower), 1);
  EXPECT_FALSE(s.IsActive());
  Frame(0.1);
  EXPECT_EQ(lower.LocalPosition().x, x);
}

// Completing plays out the rest of the timeline at once: end values are written, callbacks not yet
// reached fire in order, and the one that fired already is not repeated.
TEST_F(TweenSequenceTest, KillWithCompletingFiresTheRemainingCallbacksInOrder) {
  SceneObject& box = engine.CreateObject("Box");
  std::vector<int> calls;
  TweenSequence s = tweens.CreateSequence();
  s.AppendCallback([&] { calls.push_back(1); })
      .Append(Tweens::LocalMove(box, {1, 0, 0}, 1.0f))
      .AppendCallback([&] { calls.push_back(2); })
      .Append(Tweens::LocalMove(box, {1, 1, 0}, 1.0f))
      .OnComplete([&] { calls.push_back(3); });
  Frame(0.1);
  EXPECT_EQ(calls, (std::vector<int>{1}));
  s.Kill(true);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(box.LocalPosition(), Vector3(1, 1, 0));
  // Without completing: stays where it is, nothing more is called.
  std::vector<int> more;
  TweenSequence t = tweens.CreateSequence();
  t.Append(Tweens::LocalMove(box, {5, 1, 0}, 1.0f).SetEase(Ease::Linear))
      .AppendCallback([&] { more.push_back(1); });
  Frame(0.25);
  t.Kill();
  Frame(1.0);
  EXPECT_TRUE(more.empty());
  // The second sequence starts from x = 1, where the first one left the box: a quarter of the way
  // to 5 is 2.
  EXPECT_NEAR(box.LocalPosition().x, 2.0f, 1e-5f);
}

// The callbacks capture the handle variable by reference and use it from inside the walk, so the
// walk must notice after each callback that its sequence has ended.
TEST_F(TweenSequenceTest, CallbacksMayKillOrCompleteTheirOwnSequence) {
  SceneObject& box = engine.CreateObject("Box");
  std::vector<int> calls;
  TweenSequence killer = tweens.CreateSequence();
  killer.AppendCallback([&] { calls.push_back(1); killer.Kill(); })
      .AppendCallback([&] { calls.push_back(2); })
      .SetUpdate(TweenUpdate::Manual);
  killer.ManualStep(0.1f);
  EXPECT_EQ(calls, (std::vector<int>{1}));

  calls.clear();
  TweenSequence finisher = tweens.CreateSequence();
  finisher.AppendCallback([&] { calls.push_back(1); finisher.Complete(); })
      .Append(Tweens::LocalMove(box, {3, 0, 0}, 10.0f))
      .AppendCallback([&] { calls.push_back(2); })
      .OnComplete([&] { calls.push_back(3); })
      .SetUpdate(TweenUpdate::Manual);
  // A step of zero seconds is enough to fire a callback at time 0. Completing from within it then
  // runs through the 10 s move, and the outer walk must not fire the rest a second time.
  finisher.ManualStep(0.0f);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(box.LocalPosition().x, 3.0f);
}

// A refused call logs an error and leaves the sequence as it was. Two calls fail before the
// sequence has begun (a step already taken, a nested sequence) and two after its first frame.
TEST_F(TweenSequenceTest, StepsAddedTooLateOrTwiceAreRefusedAndLogged) {
  SceneObject& box = engine.CreateObject("Box");
  TweenSequence s = tweens.CreateSequence();
  TweenHandle step = Tweens::LocalMove(box, {1, 0, 0}, 1.0f);
  s.Append(step);
  s.Append(step);  // already in a sequence
  TweenSequence inner = tweens.CreateSequence();
  s.Append(inner);  // sequences do not nest
  EXPECT_EQ(ErrorCount(), 2);
  Frame(0.1);
  s.Append(Tweens::LocalScale(box, 2.0f, 1.0f));  // begun
  s.AppendInterval(1.0f);
  EXPECT_EQ(ErrorCount(), 4);
  // Still the length of the one accepted step: neither the duplicate nor the late interval has
  // extended it.
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  Frame(0.2);
  EXPECT_EQ(box.LocalScale().x, 1.0f);  // the refused step does not play on its own
}

// A sequence asked for on a destroyed owner is a null handle, and calls on it are harmless. The
// tween handed to it must be ended too, or it would play by itself as an ordinary tween.
TEST_F(TweenSequenceTest, StepsForASequenceWhoseOwnerIsGoneDoNotPlayOnTheirOwn) {
  SceneObject& owner = engine.CreateObject("Owner");
  SceneObject& box = engine.CreateObject("Box");
  owner.Destroy();
  int calls = 0;
  TweenSequence s = Tweens::Sequence(owner);
  s.Append(Tweens::LocalMove(box, {1, 0, 0}, 0.1f)).AppendCallback([&] { ++calls; });
  EXPECT_TRUE(s.IsNull());
  Frame(0.2);
  EXPECT_EQ(box.LocalPosition().x, 0.0f);
  EXPECT_EQ(calls, 0);
}

// Each zero-length tween lands in the stage that made it and makes the next one, so without a
// limit the frame would never end.
TEST_F(TweenSequenceTest, ACallbackThatRemakesItselfForeverIsCutEachFrame) {
  SceneObject& box = engine.CreateObject("Box");
  int made = 0;
  std::function<void()> again = [&] {
    ++made;
    Tweens::LocalMove(box, {1, 0, 0}, 0.0f).OnComplete(again);
  };
  Tweens::LocalMove(box, {1, 0, 0}, 0.0f).OnComplete(again);
  Frame(0.1);
  // The first tween was made before the frame and calls back once; the allowed number of new ones
  // made during the stage adds one call each.
  EXPECT_EQ(made, TweenManager::kMaxNewTweensPerStage + 1);
  EXPECT_EQ(ErrorCount(), 1);
  Frame(0.1);  // the loop goes on a frame at a time; the frame still ends
  EXPECT_GT(made, TweenManager::kMaxNewTweensPerStage + 1);
  EXPECT_EQ(ErrorCount(), 1);  // reported once while it lasts
  // The stored callbacks look `again` up by reference, so putting an empty function there breaks
  // the chain before the remaining tweens are killed.
  again = [] {};
  tweens.KillAll();
  Frame(0.1);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
}  // namespace hs::test
