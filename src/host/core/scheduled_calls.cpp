/*
 * Keeps delayed calls in a flat, unsorted list and runs the ones that have come due. Both
 * scheduling functions build an entry and pass it to Add, which stamps its id, due time and frame.
 * Step scans for the earliest eligible entry, takes it out and hands it to Run, which puts a
 * repeating one back. A cancel therefore has to look in two places: the list, and the entry now
 * running.
 */
#include "host/core/scheduled_calls.hpp"

#include <utility>

#include "host/core/component.hpp"
#include "host/core/engine.hpp"
#include "host/core/time.hpp"

namespace hs {

namespace {
constexpr double kTimeSlack = 1e-6;  // seconds; float deltas summed may fall a hair short
}

ScheduledCalls::ScheduledCalls(const Time& time) : _time(time) {
  _entries.reserve(64);
}

ScheduledCallHandle ScheduledCalls::ScheduleMember(Component& owner, MethodKey key, Thunk thunk,
                                                   float delay, float repeatRate) {
  if (owner.IsDestroyed()) return {};
  Entry e;
  e.owner = &owner;
  e.key = key;
  e.thunk = thunk;
  // A negative or NaN rate fails the comparison and becomes 0, so the call runs once.
  e.repeatRate = repeatRate > 0.0f ? repeatRate : 0.0f;
  return Add(std::move(e), delay);
}

ScheduledCallHandle ScheduledCalls::ScheduleCall(Component* owner, std::function<void()> call,
                                                 float delay, float repeatRate) {
  if ((owner != nullptr && owner->IsDestroyed()) || !call) return {};
  Entry e;
  e.owner = owner;
  e.call = std::move(call);
  e.repeatRate = repeatRate > 0.0f ? repeatRate : 0.0f;
  return Add(std::move(e), delay);
}

ScheduledCallHandle ScheduledCalls::Add(Entry entry, float delay) {
  entry.id = _nextId++;
  // A negative or NaN delay likewise counts as 0.
  entry.due = _time.GameTime() + (delay > 0.0f ? delay : 0.0f);
  entry.frame = _time.FrameCount();
  const ScheduledCallHandle handle{entry.id};
  _entries.push_back(std::move(entry));
  return handle;
}

bool ScheduledCalls::Matches(const Entry& e, const Component& owner, const MethodKey* key) const {
  // Entries made by ScheduleCall have no thunk and a key nobody set, so the thunk test keeps them
  // out of matches by key.
  return e.owner == &owner && (key == nullptr || (e.thunk != nullptr && e.key == *key));
}

void ScheduledCalls::Cancel(ScheduledCallHandle handle) {
  if (handle.id == 0) return;
  // The running entry is no longer in the list, so the erase below cannot reach it; the flag makes
  // Run drop its repeat.
  if (_running != nullptr && _running->id == handle.id) _runningCancelled = true;
  std::erase_if(_entries, [&](const Entry& e) { return e.id == handle.id; });
}

void ScheduledCalls::Cancel(const Component& owner, const MethodKey& key) {
  if (_running != nullptr && Matches(*_running, owner, &key)) _runningCancelled = true;
  std::erase_if(_entries, [&](const Entry& e) { return Matches(e, owner, &key); });
}

void ScheduledCalls::CancelAll(const Component& owner) {
  if (_running != nullptr && _running->owner == &owner) _runningCancelled = true;
  std::erase_if(_entries, [&](const Entry& e) { return e.owner == &owner; });
}

void ScheduledCalls::CancelEverything() {
  if (_running != nullptr) _runningCancelled = true;
  _entries.clear();
}

bool ScheduledCalls::IsPending(ScheduledCallHandle handle) const {
  for (const Entry& e : _entries) {
    if (e.id == handle.id && handle.id != 0) return true;
  }
  return false;
}

bool ScheduledCalls::IsPending(const Component& owner, const MethodKey& key) const {
  for (const Entry& e : _entries) {
    if (Matches(e, owner, &key)) return true;
  }
  return false;
}

bool ScheduledCalls::IsPending(const Component& owner) const {
  for (const Entry& e : _entries) {
    if (e.owner == &owner) return true;
  }
  return false;
}

// A call being run is not counted, nor reported by IsPending, until Run has put it back.
int ScheduledCalls::PendingCount() const {
  return static_cast<int>(_entries.size());
}

int ScheduledCalls::FindNextDue() const {
  const double now = _time.GameTime() + kTimeSlack;
  const std::int64_t frame = _time.FrameCount();
  int best = -1;
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    const Entry& e = _entries[i];
    // An entry stamped in frame 7 is first considered in frame 8, however long it has been due.
    if (e.frame >= frame || e.due > now) continue;
    if (best < 0) {
      best = static_cast<int>(i);
      continue;
    }
    const Entry& b = _entries[static_cast<std::size_t>(best)];
    // Position in the list says nothing about age, since repeats are put back at the end with
    // their old id; ids only grow, so they settle ties.
    if (e.due < b.due || (e.due == b.due && e.id < b.id)) best = static_cast<int>(i);
  }
  return best;
}

void ScheduledCalls::Step() {
  // The search starts over after each run because a call may schedule or cancel others and so
  // shift the list. It ends because whatever is added meanwhile carries the current frame.
  for (int index = FindNextDue(); index >= 0; index = FindNextDue()) {
    // Moved into a local first: a call that schedules another may reallocate the list, and
    // _running must stay valid.
    Entry entry = std::move(_entries[static_cast<std::size_t>(index)]);
    _entries.erase(_entries.begin() + index);
    Run(entry);
  }
}

void ScheduledCalls::Run(Entry& entry) {
  _running = &entry;
  _runningCancelled = false;
  const char* what = entry.repeatRate > 0.0f ? "InvokeRepeating" : "Invoke";
  if (entry.owner != nullptr) {
    Engine::Guarded(*entry.owner, what, [&] {
      if (entry.thunk != nullptr) {
        entry.thunk(*entry.owner, entry.key);
      } else {
        entry.call();
      }
    });
  } else {
    Engine::Guarded("ScheduledCall", what, [&] { entry.call(); });
  }
  _running = nullptr;
  if (entry.repeatRate > 0.0f && !_runningCancelled &&
      (entry.owner == nullptr || !entry.owner->IsDestroyed())) {
    // Counting from the due time, not from now, keeps the rhythm: due at 1.0 with rate 0.5 and run
    // at 1.2, the next is due at 1.5.
    entry.due += entry.repeatRate;
    entry.frame = _time.FrameCount();
    _entries.push_back(std::move(entry));
  }
}

}  // namespace hs
