/*
 * Owns coroutine frames through Routine and records what a suspended one waits for. The awaits
 * here go through BeginWait, which stores the wait in the promise; for the two timed waits it also
 * fixes the wake time from the scheduler's clocks.
 */
#include "host/routine.hpp"

#include "host/routine_scheduler.hpp"

namespace hs {

Routine& Routine::operator=(Routine&& other) noexcept {
  // A self-move would otherwise destroy the frame it is about to keep.
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = other._handle;
    other._handle = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

void Routine::promise_type::BeginWait(RoutineWait kind, double seconds) {
  wait = kind;
  suspendFrame = scheduler->Frame();
  predicate = nullptr;
  child = {};
  if (kind == RoutineWait::GameSeconds) wakeAt = scheduler->GameTime() + seconds;
  if (kind == RoutineWait::RealSeconds) wakeAt = scheduler->RealTime() + seconds;
}

RoutineAwaiter<Routine::promise_type> Routine::promise_type::await_transform(WaitFrame) {
  BeginWait(RoutineWait::Frame, 0.0);
  return {this};
}

RoutineAwaiter<Routine::promise_type> Routine::promise_type::await_transform(WaitSeconds w) {
  BeginWait(RoutineWait::GameSeconds, w.seconds);
  return {this};
}

RoutineAwaiter<Routine::promise_type> Routine::promise_type::await_transform(
    WaitSecondsRealtime w) {
  BeginWait(RoutineWait::RealSeconds, w.seconds);
  return {this};
}

RoutineAwaiter<Routine::promise_type> Routine::promise_type::await_transform(Routine inner) {
  BeginWait(RoutineWait::Child, 0.0);
  // Must follow BeginWait, which clears child.
  child = scheduler->StartChild(slot, std::move(inner));
  return {this};
}

void Routine::promise_type::UntilAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
  promise->BeginWait(RoutineWait::Until, 0.0);
  // Only the address is kept, so the predicate must outlive the wait.
  promise->predicate = &until.predicate;
}

}  // namespace hs
