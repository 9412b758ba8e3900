/*
 * Passes text from the caller to one writer thread through a single pending slot. Submit fills the
 * slot and wakes Run, which swaps the text out, writes it with the mutex released, then publishes
 * the outcome under the mutex. Flush waits until that loop is idle, and the destructor lets it
 * drain before joining.
 */
#include "host/services/background_writer.hpp"

#include <utility>

namespace hs {

BackgroundWriter::BackgroundWriter(Storage& storage, std::string name, std::string previousName)
    : _storage(storage),
      _name(std::move(name)),
      _previousName(std::move(previousName)),
      _thread([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(_mutex);
    _stop = true;
  }
  _wake.notify_one();
  _thread.join();  // Run writes what is pending before it returns
}

void BackgroundWriter::Submit(std::string_view text, bool keepPrevious) {
  {
    std::lock_guard lock(_mutex);
    _pending.assign(text);  // the buffer keeps its capacity: no allocation once warm
    _hasPending = true;
    _pendingKeepsPrevious = keepPrevious;
  }
  _wake.notify_one();
}

void BackgroundWriter::Flush() {
  std::unique_lock lock(_mutex);
  // Both flags matter: during a write the slot is already empty, but its text has not been stored
  // yet.
  _finished.wait(lock, [this] { return !_hasPending && !_writing; });
}

bool BackgroundWriter::TakeOutcome(WriteOutcome& outcome) {
  std::lock_guard lock(_mutex);
  if (!_hasOutcome) return false;
  outcome = _outcome;
  _hasOutcome = false;
  return true;
}

long long BackgroundWriter::Writes() const {
  std::lock_guard lock(_mutex);
  return _writes;
}

void BackgroundWriter::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [this] { return _hasPending || _stop; });
    if (!_hasPending) return;  // stopping with nothing left to write
    // After the swap _pending holds older text, so only _hasPending tells whether the slot is
    // full.
    _inFlight.swap(_pending);
    const bool keepPrevious = _pendingKeepsPrevious;
    _hasPending = false;
    _writing = true;
    lock.unlock();
    WriteOutcome outcome = keepPrevious
                               ? _storage.ReplaceKeepingPrevious(_name, _previousName, _inFlight)
                               : _storage.ReplaceAtomically(_name, _inFlight);
    lock.lock();
    _outcome = std::move(outcome);
    _hasOutcome = true;
    _writing = false;
    ++_writes;
    _finished.notify_all();
  }
}

}  // namespace hs
