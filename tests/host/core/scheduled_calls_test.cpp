/*
 * Checks in which frame delayed and repeating calls run, and what cancels them. Caller writes each
 * call into the journal as its name and the frame number, so one comparison covers both the order
 * and the timing. Delays count in game time, and a call with no delay waits for the next frame.
 */
#include <stdexcept>

#include "host/core/engine_fixture.hpp"

namespace hs::test {

class Caller : public Component {
 public:
  // Must be set before a call fires, since Fire and Reload use it unchecked.
  std::vector<std::string>* journal = nullptr;
  void Fire() { journal->push_back("Fire@" + std::to_string(GetTime().FrameCount())); }
  void Reload() { journal->push_back("Reload@" + std::to_string(GetTime().FrameCount())); }
};

class ScheduledCallTest : public EngineTest {
 protected:
  // The initialiser sets the journal at once, so no test can schedule a call without it.
  Caller& caller = [this]() -> Caller& {
    Caller& c = engine.CreateObject("caller").AddComponent<Caller>();
    c.journal = &journal;
    return c;
  }();
};

TEST_F(ScheduledCallTest, ACallAfterZeroSecondsRunsOnTheNextFrame) {
  runner.Step();  // frame 1
  caller.Invoke(&Caller::Fire, 0.0f);
  EXPECT_TRUE(caller.IsInvoking(&Caller::Fire));
  EXPECT_FALSE(caller.IsInvoking(&Caller::Reload));
  EXPECT_TRUE(journal.empty());
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"Fire@2"}));
  EXPECT_FALSE(caller.IsInvoking());
}

TEST_F(ScheduledCallTest, ACallScheduledDuringUpdateWithZeroDelayWaitsForTheNextFrame) {
  class SchedulesInUpdate : public Component {
   public:
    int calls = 0;
    void Update() override {
      // Schedules in frame 1 only, so calls stays at 1 however many frames follow.
      if (GetTime().FrameCount() == 1) Invoke([this] { ++calls; }, 0.0f);
    }
  };
  auto& c = engine.CreateObject("s").AddComponent<SchedulesInUpdate>();
  runner.Step();
  EXPECT_EQ(c.calls, 0);
  runner.Step();
  EXPECT_EQ(c.calls, 1);
}

TEST_F(ScheduledCallTest, DelaysAreGameTimeAndRunInDueOrder) {
  // The later call is scheduled first, so the order of the journal has to come from the due times.
  caller.Invoke(&Caller::Reload, 0.1f);
  caller.Invoke(&Caller::Fire, 0.05f);
  engine.GetTime().SetTimeScale(0.0f);
  runner.RunFrames(20);
  EXPECT_TRUE(journal.empty());
  engine.GetTime().SetTimeScale(1.0f);
  runner.RunFrames(2);  // 20 frames of nothing, then frames 21, 22 cover 1/30 s
  EXPECT_TRUE(journal.empty());
  runner.Step();  // 0.05 s
  EXPECT_EQ(Take(), (Lines{"Fire@23"}));
  runner.RunFrames(3);  // 0.1 s
  EXPECT_EQ(Take(), (Lines{"Reload@26"}));
}

TEST_F(ScheduledCallTest, CancellingByMemberByHandleOrAllStopsPendingCalls) {
  caller.Invoke(&Caller::Fire, 0.0f);
  caller.Invoke(&Caller::Reload, 0.0f);
  int lambdaCalls = 0;
  // A lambda has no member to cancel it by, so its handle is what singles it out.
  const ScheduledCallHandle h = caller.Invoke([&] { ++lambdaCalls; }, 0.0f);
  EXPECT_TRUE(caller.IsInvoking(h));
  caller.CancelInvoke(&Caller::Fire);
  caller.CancelInvoke(h);
  runner.Step();
  // Reload was due in the same frame and has to survive the two cancellations.
  EXPECT_EQ(Take(), (Lines{"Reload@1"}));
  EXPECT_EQ(lambdaCalls, 0);

  caller.Invoke(&Caller::Fire, 1.0f);
  caller.Invoke([&] { ++lambdaCalls; }, 1.0f);
  caller.CancelInvoke();
  EXPECT_FALSE(caller.IsInvoking());
}

TEST_F(ScheduledCallTest, RepeatingCallsRunEveryRateUntilCancelled) {
  caller.InvokeRepeating(&Caller::Fire, 0.0f, 2.0f / 60.0f);
  runner.RunFrames(5);
  // Due times are nominal (0, 2/60, 4/60 s), so late runs do not make the schedule drift.
  EXPECT_EQ(Take(), (Lines{"Fire@1", "Fire@2", "Fire@4"}));
  caller.CancelInvoke(&Caller::Fire);
  runner.RunFrames(4);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ScheduledCallTest, CallsKeepRunningWhileInactiveAndEndWithTheirOwner) {
  caller.Invoke(&Caller::Fire, 0.0f);
  // Deactivating the owner stops its routines but leaves its scheduled calls running.
  caller.Object().SetActive(false);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"Fire@1"}));
  caller.Invoke(&Caller::Fire, 0.0f);
  caller.Object().Destroy();
  runner.RunFrames(2);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(engine.Calls().PendingCount(), 0);
}

TEST_F(ScheduledCallTest, AThrowingCallIsLoggedAndLaterCallsStillRun) {
  caller.Invoke([] { throw std::logic_error("bad call"); }, 0.0f);
  caller.Invoke(&Caller::Fire, 0.0f);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"Fire@1"}));
  ASSERT_EQ(log.lines.size(), 1u);
  // The entry names the type of the owner, as the lambda has no name.
  EXPECT_EQ(log.lines[0].stack, "Caller.Invoke ()");
}

}  // namespace hs::test
