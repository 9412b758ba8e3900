/*
 * Owns the started coroutines in reusable slots and resumes them when their waits are over. Start
 * fills a slot and runs the first step; after that Step goes through the routines in starting
 * order, asks IsDue and resumes those that are ready. Every ending goes through Finish, which
 * frees the slot and changes its generation so that old handles stop matching. Code run by a
 * routine may start or stop others at nearly any point, so slots are found by index again after
 * such calls.
 */
#include "host/core/routine_scheduler.hpp"

#include <utility>

#include "host/core/component.hpp"
#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"
#include "host/core/time.hpp"

namespace hs {

namespace {
// Waits that end within a microsecond of their target count as over (float deltas summed).
constexpr double kTimeSlack = 1e-6;
}  // namespace

RoutineScheduler::RoutineScheduler(const Time& time) : _time(time) {
  // Slot 0 stays unused because it marks the null handle.
  _slots.resize(1);
  _slots.reserve(64);
  _order.reserve(64);
}

RoutineScheduler::~RoutineScheduler() {
  StopEverything();
}

std::int64_t RoutineScheduler::Frame() const {
  return _time.FrameCount();
}
double RoutineScheduler::GameTime() const {
  return _time.GameTime();
}
double RoutineScheduler::RealTime() const {
  return _time.RealtimeSinceStartup();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  Routine::Handle coroutine = routine.Release();
  if (!coroutine) return {};
  std::uint32_t slot = 0;
  if (!_freeSlots.empty()) {
    slot = _freeSlots.back();
    _freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(_slots.size());
    _slots.emplace_back();
  }
  Slot& s = _slots[slot];
  s.coroutine = coroutine;
  s.owner = &owner;
  s.resuming = false;
  s.stopRequested = false;
  coroutine.promise().scheduler = this;
  coroutine.promise().slot = slot;
  const RoutineHandle handle{slot, s.generation};
  // Queued before the first step, so a child started by that step comes after its parent. A parent
  // therefore sees a child that ends during Step in the next frame's pass.
  _order.push_back(handle);
  ++_running;
  ++owner._routineCount;
  Resume(slot);  // the first step runs now
  return handle;
}

RoutineHandle RoutineScheduler::StartChild(std::uint32_t parentSlot, Routine child) {
  // The child shares its parent's owner, so stopping all of the owner's routines ends both.
  Component* owner = _slots[parentSlot].owner;
  return Start(*owner, std::move(child));
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  if (handle.slot == 0 || handle.slot >= _slots.size()) return false;
  const Slot& s = _slots[handle.slot];
  return s.generation == handle.generation && s.coroutine && !s.stopRequested;
}

int RoutineScheduler::RunningCount(const Component& owner) const {
  return owner._routineCount;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  Slot& s = _slots[handle.slot];
  // An executing coroutine must not be destroyed, so a routine that stops itself is only flagged;
  // IsRunning already reports it as ended, and Resume finishes it.
  if (s.resuming) {
    s.stopRequested = true;  // ends when it suspends
    return;
  }
  Finish(handle.slot);
}

void RoutineScheduler::StopAll(const Component& owner) {
  if (owner._routineCount == 0) return;
  // Walks by index because stopping a routine runs destructors, which may change the slots.
  for (std::uint32_t i = 1; i < _slots.size(); ++i) {
    if (_slots[i].owner == &owner && _slots[i].coroutine) {
      Stop({i, _slots[i].generation});
    }
  }
}

void RoutineScheduler::StopEverything() {
  for (std::uint32_t i = 1; i < _slots.size(); ++i) {
    if (_slots[i].coroutine) Stop({i, _slots[i].generation});
  }
}

void RoutineScheduler::Finish(std::uint32_t slot) {
  Slot& s = _slots[slot];
  Routine::Handle coroutine = s.coroutine;
  s.coroutine = nullptr;
  ++s.generation;
  // Skips 0 when the counter wraps, so 4294967295 is followed by 1.
  if (s.generation == 0) s.generation = 1;
  --_running;
  if (s.owner != nullptr) --s.owner->_routineCount;
  s.owner = nullptr;
  s.stopRequested = false;
  _freeSlots.push_back(slot);
  coroutine.destroy();  // may run destructors that stop other routines: slot state is final
}

void RoutineScheduler::Resume(std::uint32_t slot) {
  Routine::Handle coroutine = _slots[slot].coroutine;
  _slots[slot].resuming = true;
  coroutine.resume();
  // The slot vector may have grown while it ran: index again.
  Slot& s = _slots[slot];
  s.resuming = false;
  // An escaped exception also leaves the coroutine done, so after the report the test below
  // finishes it.
  if (coroutine.promise().error) {
    ReportError(slot, coroutine.promise().error);
    coroutine.promise().error = nullptr;
  }
  if (coroutine.done() || s.stopRequested) Finish(slot);
}

void RoutineScheduler::ReportError(std::uint32_t slot, std::exception_ptr error) {
  const Component* owner = _slots[slot].owner;
  try {
    std::rethrow_exception(error);
  } catch (...) {
    if (owner != nullptr) {
      Engine::ReportException(*owner, "Routine");
    } else {
      Engine::ReportException("Routine", "Resume");
    }
  }
}

bool RoutineScheduler::IsDue(std::uint32_t slot) {
  Routine::promise_type& p = _slots[slot].coroutine.promise();
  // Holds back a wait in the frame it began in, whatever its length.
  if (Frame() <= p.suspendFrame) return false;
  switch (p.wait) {
    case RoutineWait::None:
    case RoutineWait::Frame:
      return true;
    case RoutineWait::GameSeconds:
      // For a target of 2.0 a clock at 1.9999995 is due, so rounding in the summed time does not
      // cost an extra frame.
      return GameTime() + kTimeSlack >= p.wakeAt;
    case RoutineWait::RealSeconds:
      return RealTime() + kTimeSlack >= p.wakeAt;
    case RoutineWait::Until: {
      bool done = false;
      try {
        // A missing or empty predicate counts as fulfilled, so the routine goes on instead of
        // waiting forever.
        done = p.predicate == nullptr || !*p.predicate || (*p.predicate)();
      } catch (...) {
        ReportError(slot, std::current_exception());
        Finish(slot);
        // The slot no longer holds a coroutine, so the caller must not resume it.
        return false;
      }
      return done;
    }
    case RoutineWait::Child:
      // However the child ended, by returning, being stopped or failing, its handle is stale and
      // the parent continues.
      return !IsRunning(p.child);
  }
  return true;
}

void RoutineScheduler::Step() {
  // Routines started meanwhile are appended and skipped by IsDue (they began in this frame).
  for (std::size_t i = 0; i < _order.size(); ++i) {
    // Copied, since a routine started during this pass can make the list reallocate.
    const RoutineHandle h = _order[i];
    if (!IsRunning(h) || _slots[h.slot].resuming) continue;
    if (IsDue(h.slot) && IsRunning(h)) Resume(h.slot);
  }
  // Ended routines are removed after the pass, so the loop's indexes stay right while it runs.
  std::erase_if(_order, [this](RoutineHandle h) { return !IsRunning(h); });
}

}  // namespace hs
