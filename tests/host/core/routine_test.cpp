/*
 * Runs coroutines on a component and checks in which frame each one resumes, what stops it and
 * what is logged. The routines of Runner add to steps around their co_await points, so the counter
 * tells how far a routine has come. StartRoutine runs a routine up to its first suspension, and
 * the frames that follow carry it on. In the tests runner drives the frames, while runner_ is the
 * component that owns the routines.
 */
#include <memory>
#include <stdexcept>

#include "host/core/engine_fixture.hpp"

namespace hs::test {

// Runs the routine it is given and counts the steps it completed.
class Runner : public Component {
 public:
  int steps = 0;
  bool cleanedUp = false;

  Routine WaitGame(float seconds) {
    ++steps;
    co_await WaitSeconds{seconds};
    ++steps;
  }
  Routine WaitReal(float seconds) {
    ++steps;
    co_await WaitSecondsRealtime{seconds};
    ++steps;
  }
  Routine EveryFrame() {
    // Destructors of a routine's locals run when it is stopped.
    struct Guard {
      Runner* owner;
      ~Guard() { owner->cleanedUp = true; }
    } guard{this};
    for (;;) {
      ++steps;
      co_await WaitFrame{};
    }
  }
  // The flag is held by reference, so a test can change the answer between frames, and the flag
  // has to outlive the routine.
  Routine Until(const bool& flag) {
    co_await WaitUntil{[&flag] { return flag; }};
    ++steps;
  }
  // Adding 100 at the end sets the outer routine's finish apart from the inner steps: 1 + 1, then
  // + 1, then + 100 makes 103.
  Routine Outer() {
    ++steps;
    co_await Inner();
    steps += 100;
  }
  Routine Inner() {
    ++steps;
    co_await WaitFrame{};
    ++steps;
  }
  Routine Throws() {
    co_await WaitFrame{};
    throw std::runtime_error("routine failed");
  }
};

class RoutineTest : public EngineTest {
 protected:
  // Declared before runner_, because members are initialised in order and runner_ is added to this
  // object.
  SceneObject& object = engine.CreateObject("runner");
  Runner& runner_ = object.AddComponent<Runner>();
};

TEST_F(RoutineTest, TheFirstStepRunsSynchronouslyAndAZeroWaitStillYieldsAFrame) {
  // A negative wait has to behave as a zero one does.
  for (float wait : {0.0f, -1.0f}) {
    runner_.steps = 0;
    const RoutineHandle h = runner_.StartRoutine(runner_.WaitGame(wait));
    EXPECT_EQ(runner_.steps, 1);
    EXPECT_TRUE(engine.Routines().IsRunning(h));
    runner.Step();
    EXPECT_EQ(runner_.steps, 2) << "wait " << wait;
    EXPECT_FALSE(engine.Routines().IsRunning(h));
  }
}

TEST_F(RoutineTest, GameWaitIsFrozenAtTimeScaleZeroWhileARealWaitRuns) {
  Runner& other = engine.CreateObject("other").AddComponent<Runner>();
  runner_.StartRoutine(runner_.WaitGame(0.5f));
  other.StartRoutine(other.WaitReal(0.5f));
  engine.GetTime().SetTimeScale(0.0f);
  runner.RunFrames(60);  // one second
  EXPECT_EQ(runner_.steps, 1);
  EXPECT_EQ(other.steps, 2);
  engine.GetTime().SetTimeScale(1.0f);
  // 29 frames are 29/60 s, just short of the 0.5 s wait, and the frozen second before them counts
  // for nothing.
  runner.RunFrames(29);
  EXPECT_EQ(runner_.steps, 1);
  runner.RunFrames(1);  // 30 frames of 1/60 s
  EXPECT_EQ(runner_.steps, 2);
}

TEST_F(RoutineTest, StoppingByHandleEndsItAndStoppingAFinishedHandleIsHarmless) {
  const RoutineHandle h = runner_.StartRoutine(runner_.EveryFrame());
  runner.RunFrames(2);
  // One step at the start and one in each of the two frames.
  EXPECT_EQ(runner_.steps, 3);
  runner_.StopRoutine(h);
  // The guard has run by the time StopRoutine returns, without a further frame.
  EXPECT_TRUE(runner_.cleanedUp);
  runner.RunFrames(2);
  EXPECT_EQ(runner_.steps, 3);
  runner_.StopRoutine(h);
  runner_.StopRoutine(RoutineHandle{});
  // A new routine may reuse the slot: the stale handle must not stop it.
  const RoutineHandle fresh = runner_.StartRoutine(runner_.EveryFrame());
  runner_.StopRoutine(h);
  EXPECT_TRUE(engine.Routines().IsRunning(fresh));
}

TEST_F(RoutineTest, DeactivatingOrDestroyingTheOwnerStopsItsRoutinesButDisablingDoesNot) {
  runner_.StartRoutine(runner_.EveryFrame());
  runner_.SetEnabled(false);
  runner.Step();
  // One step at the start and one in the frame after disabling.
  EXPECT_EQ(runner_.steps, 2);
  object.SetActive(false);
  EXPECT_TRUE(runner_.cleanedUp);
  object.SetActive(true);
  runner.Step();
  // Activating the object again does not bring the stopped routine back.
  EXPECT_EQ(runner_.steps, 2);

  runner_.cleanedUp = false;
  runner_.StartRoutine(runner_.EveryFrame());
  object.Destroy();
  EXPECT_TRUE(runner_.cleanedUp);
  EXPECT_EQ(engine.Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, AnInactiveObjectCannotStartARoutine) {
  object.SetActive(false);
  const RoutineHandle h = runner_.StartRoutine(runner_.WaitGame(1.0f));
  EXPECT_TRUE(h.IsNull());
  // Calling WaitGame only creates the coroutine; its body waits for StartRoutine, which refuses
  // here.
  EXPECT_EQ(runner_.steps, 0);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].kind, LogKind::Warning);
}

TEST_F(RoutineTest, WaitUntilChecksItsConditionFromTheNextFrameOn) {
  bool ready = true;
  runner_.StartRoutine(runner_.Until(ready));
  // The flag is already true, yet the routine suspends without looking at it.
  EXPECT_EQ(runner_.steps, 0);
  ready = false;
  runner.RunFrames(3);
  EXPECT_EQ(runner_.steps, 0);
  ready = true;
  runner.Step();
  EXPECT_EQ(runner_.steps, 1);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItsEnd) {
  runner_.StartRoutine(runner_.Outer());
  EXPECT_EQ(runner_.steps, 2);  // outer and inner first steps
  runner.Step();
  EXPECT_EQ(runner_.steps, 3);  // inner ended this frame
  // The outer routine resumes one frame after the inner one has ended, not in the same frame.
  runner.Step();
  EXPECT_EQ(runner_.steps, 103);
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
  const RoutineHandle h = runner_.StartRoutine(runner_.Throws());
  runner.Step();
  EXPECT_FALSE(engine.Routines().IsRunning(h));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].stack, "Runner.Routine ()");
  EXPECT_EQ(log.lines[0].text, "runtime_error: routine failed");
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
  // The runner comes in as a parameter because the coroutine frame keeps parameters, while
  // captures would stay behind in the lambda object.
  auto selfDestruct = [](Runner& r) -> Routine {
    co_await WaitFrame{};
    r.Object().Destroy();
    ++r.steps;  // the frame is still alive: the stop waits for the suspension
    co_await WaitFrame{};
    ++r.steps;
  };
  runner_.StartRoutine(selfDestruct(runner_));
  runner.Step();
  EXPECT_EQ(engine.Routines().RunningCount(), 0);
  EXPECT_EQ(engine.RootCount(), 0);
}

}  // namespace hs::test
