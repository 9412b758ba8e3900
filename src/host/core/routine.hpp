#pragma once
// Routines: timed sequences across frames, written as C++20 coroutines and owned by a component.
//
//   Routine Blink(int times) {            // a member of your component
//     for (int i = 0; i < times; ++i) {
//       _visible = !_visible;
//       co_await WaitSeconds{0.2f};       // game time, frozen at time scale 0
//       co_await WaitSecondsRealtime{0.1f};
//       co_await WaitFrame{};
//       co_await WaitUntil{[this] { return _ready; }};
//       co_await OtherRoutine();          // runs it as its own routine and waits for its end
//     }
//   }
//   RoutineHandle h = StartRoutine(Blink(3));
//
// Parameters are copied into the coroutine frame; references and pointers must outlive the
// routine. A lambda used as a coroutine must not capture anything (its captures die with the
// lambda object, before the routine resumes): pass what it needs as parameters.
//
// Rules:
// - StartRoutine runs the first step synchronously, up to the first co_await.
// - Every wait yields at least one frame, whatever its length (0 or negative included), and is
//   checked in the routines phase of later frames, in the order the routines were started.
//   WaitUntil's predicate is evaluated there, once per frame, never in the frame it began.
// - Only the four waits and another Routine can be awaited (a compile error otherwise).
// - A routine ends when its body returns, when stopped by handle, when its owner component is
//   destroyed, or when the owner's object becomes inactive in hierarchy. Disabling the component
//   alone does not stop it. Stopping runs the destructors of the routine's locals.
// - An exception escaping the body ends the routine and is logged ("Type.Routine ()").
// - A Routine value that is never started is destroyed without running.
// - Coroutine frames are allocated when the routine is created; waiting and resuming allocate
//   nothing.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace hs {

class RoutineScheduler;

struct WaitFrame {};
struct WaitSeconds {
  float seconds = 0.0f;  // game seconds
};
struct WaitSecondsRealtime {
  float seconds = 0.0f;  // real seconds
};
struct WaitUntil {
  std::function<bool()> predicate;
};

// Names a started routine. Stale once the routine ended; stopping a stale handle is harmless.
struct RoutineHandle {
  std::uint32_t slot = 0;  // 0 is the null handle
  std::uint32_t generation = 0;
  constexpr bool operator==(const RoutineHandle&) const = default;
  constexpr bool IsNull() const { return slot == 0; }
};

enum class RoutineWait : std::uint8_t { None, Frame, GameSeconds, RealSeconds, Until, Child };

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over to the scheduler.
  Handle Release() {
    Handle h = _handle;
    _handle = nullptr;
    return h;
  }

 private:
  explicit Routine(Handle h) : _handle(h) {}
  Handle _handle;
};

// Suspends the routine with the wait recorded in its promise.
template <class Promise>
struct RoutineAwaiter {
  Promise* promise;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

struct Routine::promise_type {
  RoutineScheduler* scheduler = nullptr;
  std::uint32_t slot = 0;
  RoutineWait wait = RoutineWait::None;
  std::int64_t suspendFrame = 0;  // the frame the wait began in
  double wakeAt = 0.0;            // seconds on the wait's clock
  const std::function<bool()>* predicate = nullptr;
  RoutineHandle child;
  std::exception_ptr error;

  // Routine frames come from a pool of blocks kept for reuse (in size classes of 64 bytes up
  // to 1 KiB; larger frames go to the heap), so starting a routine allocates nothing once a
  // frame of its size class has been freed before.
  static void* operator new(std::size_t size);
  static void operator delete(void* frame, std::size_t size) noexcept;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  RoutineAwaiter<promise_type> await_transform(WaitFrame);
  RoutineAwaiter<promise_type> await_transform(WaitSeconds seconds);
  RoutineAwaiter<promise_type> await_transform(WaitSecondsRealtime seconds);
  RoutineAwaiter<promise_type> await_transform(Routine inner);

  // The awaiter keeps the predicate alive in the coroutine frame for the whole wait.
  struct UntilAwaiter {
    promise_type* promise;
    WaitUntil until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept;
    void await_resume() const noexcept {}
  };
  UntilAwaiter await_transform(WaitUntil until) { return UntilAwaiter{this, std::move(until)}; }

 private:
  void BeginWait(RoutineWait kind, double seconds);
};

}  // namespace hs
