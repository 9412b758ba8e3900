#pragma once
// The desktop's analytics service: each event becomes one JSON line,
//   {"name":"UIGame","time":"2026-06-01T12:00:05","build":"0.1.0"}
// (the local time of the call, to the second; the game's version), appended to
// "analytics.jsonl" in the data folder.
//
// NEVER BLOCKING A FRAME. CustomEvent writes the line into one of kQueueLines fixed slots and
// returns; a writer thread of its own appends what is queued. The lock is held only to copy
// slots, never during file work, so a stalled disk stalls the writer, not the game. A full queue
// drops the event. Nothing allocates after construction, on either thread, unless something
// fails (only the messages are built then).
//
// CAP. The file never grows past maxFileBytes: a line that would take it past rolls it over to
// "analytics.jsonl.1" (replacing the older one), so the two files together never hold more than
// twice the cap. Should the roll-over fail, the file is emptied instead: the cap wins.
//
// TORN LINES. Nothing is synced; a kill or power loss during a write may leave the last line cut
// short. ReadAnalyticsEvents skips every line that is not one whole event, and the writer ends
// such a fragment with a newline before it appends, so a new event is never glued to it.
//
// FAILURES reach the log stream as warnings, once per streak, from the game's thread (at the
// next event): a write that failed (full disk, folder gone; the writer opens the file again for
// the next event), events dropped by a full queue, a name the file cannot carry.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "host/services/analytics_service.hpp"
#include "util/date_time.hpp"

namespace hs {

class LocalClock;

class AnalyticsFile final : public AnalyticsService {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kRolledFileName = "analytics.jsonl.1";
  static constexpr std::size_t kDefaultMaxFileBytes = 1024 * 1024;
  static constexpr std::size_t kQueueLines = 256;
  // Names and the build are written as they are, so they are kept to printable ASCII without
  // quote or backslash: a name outside that is refused, a build outside it has such characters
  // replaced by '?' (and is cut to its length).
  static constexpr std::size_t kMaxNameBytes = 64;
  static constexpr std::size_t kMaxBuildBytes = 32;
  static constexpr std::size_t kLineBytes = 160;  // a slot: the longest line, newline included

  struct Options {
    std::size_t maxFileBytes = kDefaultMaxFileBytes;  // raised to kLineBytes when smaller
    std::string build;                                // the game's version
  };

  // `folder` is the data folder (it must exist); `clock` outlives the service and is read on
  // the caller's thread only.
  AnalyticsFile(std::string folder, const LocalClock& clock, Options options);
  // Writes everything queued, then stops the writer.
  ~AnalyticsFile() override;
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;

  // A name that is empty, longer than kMaxNameBytes or holds a character it may not is refused
  // (warned).
  void CustomEvent(std::string_view eventName) override;

  // Waits until every event queued so far has been written (tests and tools; the game never
  // waits).
  void Flush();
  // Events dropped because the queue was full, since construction.
  std::uint64_t DroppedEvents() const { return _dropped; }

 private:
  struct Slot {
    std::array<char, kLineBytes> text;
    std::size_t size = 0;
  };

  void Run();
  // Writes `_batch` (lines, each ending in a newline) to the file, rolling over as needed.
  void WriteBatch();
  bool EnsureOpen();
  bool WriteAll(const char* data, std::size_t size);
  // False (and the file emptied) when the rename failed.
  bool RollOver();
  void CloseFile();
  // A warning for the writer's last failure, once per streak.
  void ReportWriteFailure();
  void FormatLine(std::string_view name, DateTime now, Slot& slot) const;

  std::string _filePath;
  std::string _rolledPath;
  const LocalClock& _clock;
  std::size_t _maxFileBytes;
  std::string _lineTail;  // ","build":"..."}\n

  // Guarded by _mutex.
  std::mutex _mutex;
  std::condition_variable _wake;
  std::condition_variable _written;
  std::vector<Slot> _queue;  // a ring of kQueueLines
  std::size_t _head = 0;
  std::size_t _count = 0;
  std::uint64_t _queuedTotal = 0;
  std::uint64_t _writtenTotal = 0;
  bool _stopping = false;

  // The writer's own.
  std::vector<char> _batch;
  int _fd = -1;
  std::size_t _fileSize = 0;

  // Shared without the lock: the writer's last outcome (0 or an errno), the game's drops.
  std::atomic<int> _lastWriteError{0};
  std::atomic<std::uint64_t> _dropped{0};

  // The game thread's own: what it has already warned about.
  bool _warnedWrite = false;
  bool _warnedDrop = false;

  std::thread _writer;  // last: started once everything above exists
};

struct AnalyticsFileEvent {
  std::string name;
  std::string time;
  std::string build;
};

// The whole events of an analytics file's text, in order. A line that is not one whole event
// (a torn last line, a fragment a kill left behind) is skipped.
std::vector<AnalyticsFileEvent> ReadAnalyticsEvents(std::string_view text);

}  // namespace hs
