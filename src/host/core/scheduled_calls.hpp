#pragma once
// Calls scheduled after a delay in game time (frozen at time scale 0); owned by the Engine.
//
// - A call is due once GameTime has reached its due time, and never in the frame it was
//   scheduled in: a delay of 0 (or less) runs in the scheduled-calls phase of a later frame.
// - Due calls run in order of due time, ties in scheduling order. A call scheduled while the
//   phase runs waits for a later frame.
// - Repeating calls are rescheduled at due time + rate after each run (at most one run a frame).
// - Calls are cancelled with their owner component when it is destroyed. Like the engines this
//   one is modelled on, they keep running while the owner is disabled or inactive; cancel them in
//   OnDisable if that is unwanted.
// - Member calls are identified by the member pointer, so CancelInvoke(&T::Fire) and
//   IsInvoking(&T::Fire) work; scheduling a member call allocates nothing.
// - An exception escaping a call is logged ("Type.Invoke ()") and the phase goes on.

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace hs {

class Component;
class Time;

struct ScheduledCallHandle {
  std::uint64_t id = 0;  // 0 is the null handle
  constexpr bool operator==(const ScheduledCallHandle&) const = default;
};

// The bytes of a pointer to a member function without arguments, so calls can be matched.
struct MethodKey {
  std::array<unsigned char, 2 * sizeof(void*)> bytes{};
  bool operator==(const MethodKey&) const = default;

  template <class T>
  static MethodKey Of(void (T::*method)()) {
    static_assert(sizeof(method) <= sizeof(bytes), "unexpected member pointer size");
    MethodKey key;
    std::memcpy(key.bytes.data(), &method, sizeof(method));
    return key;
  }
  template <class T>
  void (T::*As() const)() {
    void (T::*method)() = nullptr;
    std::memcpy(&method, bytes.data(), sizeof(method));
    return method;
  }
};

class ScheduledCalls {
 public:
  using Thunk = void (*)(Component& owner, const MethodKey& key);

  explicit ScheduledCalls(const Time& time);

  ScheduledCallHandle ScheduleMember(Component& owner, MethodKey key, Thunk thunk, float delay,
                                     float repeatRate = 0.0f);
  ScheduledCallHandle ScheduleCall(Component* owner, std::function<void()> call, float delay,
                                   float repeatRate = 0.0f);

  void Cancel(ScheduledCallHandle handle);
  void Cancel(const Component& owner, const MethodKey& key);
  void CancelAll(const Component& owner);
  void CancelEverything();
  bool IsPending(ScheduledCallHandle handle) const;
  bool IsPending(const Component& owner, const MethodKey& key) const;
  bool IsPending(const Component& owner) const;
  int PendingCount() const;

  // The scheduled-calls phase.
  void Step();

 private:
  struct Entry {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    MethodKey key;
    Thunk thunk = nullptr;
    std::function<void()> call;
    double due = 0.0;         // GameTime
    float repeatRate = 0.0f;  // seconds; 0 runs once
    std::int64_t frame = 0;   // the frame it was (re)scheduled in
  };

  ScheduledCallHandle Add(Entry entry, float delay);
  int FindNextDue() const;
  void Run(Entry& entry);
  bool Matches(const Entry& e, const Component& owner, const MethodKey* key) const;

  const Time& _time;
  std::vector<Entry> _entries;
  std::uint64_t _nextId = 1;
  // The call being run, taken out of the list; a cancel that names it stops its repeat.
  Entry* _running = nullptr;
  bool _runningCancelled = false;
};

}  // namespace hs
