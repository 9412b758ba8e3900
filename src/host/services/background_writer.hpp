#pragma once
// Writes one file (the save record) on a thread of its own, so a slow disk never holds a frame: the
// frame thread hands over the text of the newest record (copied into a kept buffer, so a warm save
// allocates nothing) and goes on; the writer writes the newest text it has with the storage's
// atomic replace. Texts handed over while a write runs coalesce: only the newest is written,
// which is all a save file needs. Flush() waits until the newest text is on disk.
//
// Threads: Submit, Flush and TakeOutcome are called from the frame thread only; the writer
// thread touches nothing but its buffers and the storage's replace of the one file it writes.
// The storage must allow that replace from another thread (PosixStorage does: it keeps no
// state between calls).

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "host/services/storage.hpp"

namespace hs {

class BackgroundWriter {
 public:
  // Replaces `name`, keeping the old file as `previousName` when asked to.
  BackgroundWriter(Storage& storage, std::string name, std::string previousName);
  // Writes what is pending, then stops the thread.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // The newest text to write; replaces one still waiting.
  void Submit(std::string_view text, bool keepPrevious);
  // Returns once every text handed over so far is written (or failed).
  void Flush();
  // The outcome of the newest write finished since the last call; false when none finished.
  bool TakeOutcome(WriteOutcome& outcome);
  // Writes finished so far (texts that coalesced away are not counted).
  long long Writes() const;

 private:
  void Run();

  Storage& _storage;
  const std::string _name;
  const std::string _previousName;

  mutable std::mutex _mutex;
  std::condition_variable _wake;      // the writer: a text is waiting, or stop
  std::condition_variable _finished;  // Flush: a write ended
  std::string _pending;               // guarded; the newest text not yet taken
  bool _hasPending = false;
  bool _pendingKeepsPrevious = false;
  bool _writing = false;
  bool _stop = false;
  bool _hasOutcome = false;
  WriteOutcome _outcome;
  long long _writes = 0;
  std::string _inFlight;  // the writer's own: the text being written
  std::thread _thread;    // last: starts once everything above exists
};

}  // namespace hs
