// Starting a routine allocates nothing once a routine of its frame size has ended before: the
// screens start one for every delayed button, and a run's screens come back again and again.
#include <gtest/gtest.h>

#include <cstdint>

#include "allocation_counter.hpp"
#include "host/core/component.hpp"
#include "host/core/engine.hpp"
#include "host/core/routine.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/headless_runner.hpp"

namespace hs {
namespace {

class Waiter : public Component {
 public:
  int finished = 0;
  // A local array makes this frame larger than the other one, so two size classes are used.
  Routine Short() {
    co_await WaitFrame{};
    ++finished;
  }
  Routine Long() {
    volatile char scratch[300] = {};
    co_await WaitSeconds{0.05f};
    scratch[0] = 1;
    finished += scratch[0];
  }
  void StartBoth(int times) {
    for (int i = 0; i < times; ++i) {
      StartRoutine(Short());
      StartRoutine(Long());
    }
  }
};

TEST(RoutineAllocations, RoutinesStartedAgainAfterOthersEndedAllocateNothing) {
  HeadlessRunner runner;
  Waiter& waiter = runner.GetEngine().CreateObject("Waiter").AddComponent<Waiter>();
  waiter.StartBoth(8);  // warm: frames, scheduler slots
  for (int i = 0; i < 10; ++i) runner.Step();
  ASSERT_EQ(waiter.finished, 16);

  const std::uint64_t before = bench::AllocationCount();
  for (int round = 0; round < 20; ++round) {
    waiter.StartBoth(8);
    for (int i = 0; i < 10; ++i) runner.Step();
  }
  EXPECT_EQ(bench::AllocationCount() - before, 0u);
  EXPECT_EQ(waiter.finished, 16 * 21);
}

TEST(RoutineAllocations, AStoppedRoutineGivesItsFrameBackForTheNext) {
  HeadlessRunner runner;
  Waiter& waiter = runner.GetEngine().CreateObject("Waiter").AddComponent<Waiter>();
  RoutineHandle first = waiter.StartRoutine(waiter.Long());
  runner.Step();
  waiter.StopRoutine(first);
  runner.Step();
  const std::uint64_t before = bench::AllocationCount();
  for (int i = 0; i < 50; ++i) {
    RoutineHandle next = waiter.StartRoutine(waiter.Long());
    runner.Step();
    waiter.StopRoutine(next);
    runner.Step();
  }
  EXPECT_EQ(bench::AllocationCount() - before, 0u);
  EXPECT_EQ(waiter.finished, 0) << "stopped routines never finish";
}

}  // namespace
}  // namespace hs
