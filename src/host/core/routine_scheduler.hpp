#pragma once
// Runs the routines of every component; owned by the Engine. See routine.hpp for the rules.
//
// Slots are reused and named by (slot, generation), so stale handles are detected. A routine
// being resumed is never destroyed under its own feet: a stop requested from inside it (or from
// anything it calls) takes effect when it suspends.

#include <cstdint>
#include <vector>

#include "host/core/routine.hpp"

namespace hs {

class Component;
class Time;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // Runs the first step now. The handle is already stale if the routine ended in that step.
  RoutineHandle Start(Component& owner, Routine routine);
  // Starts `child` for the owner of the routine in `parentSlot` (co_await of a Routine).
  RoutineHandle StartChild(std::uint32_t parentSlot, Routine child);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  void StopEverything();
  bool IsRunning(RoutineHandle handle) const;
  int RunningCount() const { return _running; }
  int RunningCount(const Component& owner) const;

  // The routines phase: resumes every routine whose wait is over.
  void Step();

  // Clocks the waits are measured on.
  std::int64_t Frame() const;
  double GameTime() const;
  double RealTime() const;

 private:
  struct Slot {
    Routine::Handle coroutine;
    Component* owner = nullptr;
    std::uint32_t generation = 1;
    bool resuming = false;
    bool stopRequested = false;
  };

  void Resume(std::uint32_t slot);
  bool IsDue(std::uint32_t slot);
  void Finish(std::uint32_t slot);
  void ReportError(std::uint32_t slot, std::exception_ptr error);

  const Time& _time;
  std::vector<Slot> _slots;  // slot 0 unused
  std::vector<std::uint32_t> _freeSlots;
  std::vector<RoutineHandle> _order;  // start order; stale entries are skipped, then dropped
  int _running = 0;
};

}  // namespace hs
