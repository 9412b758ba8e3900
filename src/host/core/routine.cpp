/*
 * Supplies the memory and the wait bookkeeping behind routines. Frames of up to 1 KiB come from
 * free lists shared under one lock, larger ones from the heap. When a body awaits something, the
 * matching await_transform or awaiter records the kind of wait and its target in the promise,
 * which the scheduler reads later to decide when to resume. The promise must have its scheduler
 * and slot before the body first runs.
 */
#include "host/core/routine.hpp"

#include <array>
#include <mutex>
#include <new>

#include "host/core/routine_scheduler.hpp"

namespace hs {

namespace {

constexpr std::size_t kFrameClass = 64;     // bytes per size class
constexpr std::size_t kPooledClasses = 16;  // frames up to 1 KiB are pooled

// Freed frames, a singly linked list per size class threaded through the blocks themselves.
// Blocks are never given back: the pool holds at most the most routines alive at one time.
struct FramePool {
  struct Block {
    Block* next;
  };
  std::mutex lock;
  std::array<Block*, kPooledClasses> free{};
};

// Never destroyed, so a routine freed during static destruction still finds its pool.
FramePool& Pool() {
  static FramePool* pool = new FramePool;
  return *pool;
}

// Rounds up to whole classes: 1 to 64 bytes give 1, 65 gives 2, and 0 gives 0.
std::size_t ClassOf(std::size_t size) { return (size + kFrameClass - 1) / kFrameClass; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
  const std::size_t sizeClass = ClassOf(size);
  if (sizeClass == 0 || sizeClass > kPooledClasses) return ::operator new(size);
  FramePool& pool = Pool();
  {
    std::lock_guard<std::mutex> guard(pool.lock);
    if (FramePool::Block* block = pool.free[sizeClass - 1]) {
      pool.free[sizeClass - 1] = block->next;
      return block;
    }
  }
  // Allocates the full class size, 128 bytes for a frame of 65, so that the block can later hold
  // any frame of its class.
  return ::operator new(sizeClass * kFrameClass);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
  const std::size_t sizeClass = ClassOf(size);
  // Must be the same test as in operator new, so that heap frames never enter a free list.
  if (sizeClass == 0 || sizeClass > kPooledClasses) {
    ::operator delete(frame);
    return;
  }
  FramePool& pool = Pool();
  std::lock_guard<std::mutex> guard(pool.lock);
  auto* block = ::new (frame) FramePool::Block{pool.free[sizeClass - 1]};
  pool.free[sizeClass - 1] = block;
}

Routine& Routine::operator=(Routine&& other) noexcept {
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
  // Remembering the frame is what makes even a wait of zero seconds last until a later one.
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
  // Must follow BeginWait, which clears child. The inner routine runs its first step inside this
  // call and may already have ended when it returns.
  child = scheduler->StartChild(slot, std::move(inner));
  return {this};
}

void Routine::promise_type::UntilAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
  promise->BeginWait(RoutineWait::Until, 0.0);
  // Taken at suspension, when the awaiter has its lasting place in the coroutine frame, so the
  // pointer holds for the whole wait.
  promise->predicate = &until.predicate;
}

}  // namespace hs
