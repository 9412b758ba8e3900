#pragma once
// A stack kept as runs of equal entries, bottom run first. Pushing the value already on top
// only counts it, so a stack that grows by repeating its top (the screen stack gains one more
// Game entry per restarted run) keeps its storage: the storage holds one element per run, and
// only a push of a value different from the top's makes a run. Reserve room for the most runs
// the owner can make and a push never allocates.
//
// The stack is exactly the sequence it stands for: Size, Top and the entries read back the same
// as a plain vector pushed and popped the same way.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace hs {

template <class T>
class RunLengthStack {
 public:
  struct Run {
    T value{};
    std::size_t count = 0;  // at least 1

    bool operator==(const Run&) const = default;
  };

  explicit RunLengthStack(std::size_t reservedRuns = 0) { _runs.reserve(reservedRuns); }

  void Push(const T& value) {
    if (!_runs.empty() && _runs.back().value == value) {
      ++_runs.back().count;
    } else {
      _runs.push_back({value, 1});
    }
    ++_size;
  }

  // Removes the top entry; false (and nothing changes) when the stack is empty.
  bool Pop() {
    if (_runs.empty()) return false;
    if (--_runs.back().count == 0) _runs.pop_back();
    --_size;
    return true;
  }

  // The top entry. The stack must not be empty.
  const T& Top() const { return _runs.back().value; }
  bool Empty() const { return _size == 0; }
  // Entries, counting every repeat.
  std::size_t Size() const { return _size; }
  // Runs, bottom first.
  std::span<const Run> Runs() const { return _runs; }
  std::size_t RunCapacity() const { return _runs.capacity(); }

  // The entries, bottom first (allocates; for read-outs that are not on a frame path).
  std::vector<T> Entries() const {
    std::vector<T> out;
    out.reserve(_size);
    for (const Run& run : _runs) out.insert(out.end(), run.count, run.value);
    return out;
  }

 private:
  std::vector<Run> _runs;
  std::size_t _size = 0;
};

}  // namespace hs
