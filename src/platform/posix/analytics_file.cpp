/*
 * Events pass from the game's thread to the writer through a ring guarded by _mutex. CustomEvent
 * formats a line into the next slot; Run copies the waiting lines into _batch, frees their slots
 * and calls WriteBatch with the lock released. WriteBatch opens the file when needed, appends
 * whole lines and rolls over at the cap. Errors travel back through _lastWriteError, which a later
 * CustomEvent turns into a warning. Two running totals, queued and written, let Flush wait and
 * tell CustomEvent when the writer has caught up.
 */
#include "platform/posix/analytics_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include "host/services/local_clock.hpp"
#include "host/services/log_stream.hpp"
#include "util/json.hpp"

namespace hs {
namespace {

constexpr std::string_view kLineHead = "{\"name\":\"";
constexpr std::string_view kTimeKey = "\",\"time\":\"";
constexpr std::string_view kBuildKey = "\",\"build\":\"";
constexpr std::string_view kLineEnd = "\"}\n";
constexpr std::size_t kTimeBytes = 19;  // 2026-06-01T12:00:05

// FormatLine copies without checking bounds, so this sum is what keeps it inside a slot: 9 + 64 +
// 10 + 19 + 11 + 32 + 3 = 148 of 160 bytes.
static_assert(kLineHead.size() + AnalyticsFile::kMaxNameBytes + kTimeKey.size() + kTimeBytes +
                  kBuildKey.size() + AnalyticsFile::kMaxBuildBytes + kLineEnd.size() <=
              AnalyticsFile::kLineBytes);

// Printable ASCII that needs no escape inside a JSON string.
bool Plain(char c) { return c >= 0x20 && c < 0x7f && c != '"' && c != '\\'; }

bool CarriableName(std::string_view name) {
  return !name.empty() && name.size() <= AnalyticsFile::kMaxNameBytes &&
         std::all_of(name.begin(), name.end(), Plain);
}

std::string BuildTail(std::string_view build) {
  std::string tail(kBuildKey);
  for (char c : build.substr(0, AnalyticsFile::kMaxBuildBytes)) tail += Plain(c) ? c : '?';
  tail += kLineEnd;
  return tail;
}

// Writes `value` as `width` digits with leading zeros.
char* Digits(char* at, int value, int width) {
  // Filled from the right: 7 at width 2 gives 07. Digits beyond the width are lost rather than
  // written outside it.
  for (int i = width - 1; i >= 0; --i) {
    at[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  return at + width;
}

char* Append(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

std::string ErrorText(int code) { return std::system_category().message(code); }

}  // namespace

AnalyticsFile::AnalyticsFile(std::string folder, const LocalClock& clock, Options options)
    : _filePath(folder + "/" + std::string(kFileName)),
      _rolledPath(folder + "/" + std::string(kRolledFileName)),
      _clock(clock),
      _maxFileBytes(std::max(options.maxFileBytes, kLineBytes)),
      _lineTail(BuildTail(options.build)),
      _queue(kQueueLines) {
  // Room for a full queue, 256 * 160 = 40960 bytes, so Run never has to grow the batch.
  _batch.reserve(kQueueLines * kLineBytes);
  _writer = std::thread([this] { Run(); });
}

AnalyticsFile::~AnalyticsFile() {
  {
    // Set under the lock, or the writer could test _stopping, miss the change and sleep through
    // the notification.
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_one();
  // Run drains the queue before it returns. The descriptor is the writer's until then, so it is
  // closed after the join.
  _writer.join();
  CloseFile();
}

void AnalyticsFile::CustomEvent(std::string_view eventName) {
  ReportWriteFailure();
  if (!CarriableName(eventName)) {
    LogStream::LogWarning(
        "Analytics: an event name must be 1 to 64 printable characters without quote or "
        "backslash; the event was not written.");
    return;
  }
  const DateTime now = _clock.Now();
  bool full = false;
  bool caughtUp = false;  // the writer had written everything: a new drop streak may be warned
  {
    std::lock_guard lock(_mutex);
    full = _count == kQueueLines;
    // Taken before this event is counted, which would make the totals differ.
    caughtUp = _writtenTotal == _queuedTotal;
    if (!full) {
      // The first free slot, wrapping round: head 250 with 10 waiting gives 260 % 256 = 4.
      FormatLine(eventName, now, _queue[(_head + _count) % kQueueLines]);
      ++_count;
      ++_queuedTotal;
    }
  }
  if (full) {
    _dropped.fetch_add(1, std::memory_order_relaxed);
    if (!_warnedDrop) {
      LogStream::LogWarning(
          "Analytics: the file writer is behind; events are dropped until it catches up.");
    }
    _warnedDrop = true;
    return;
  }
  // One freed slot does not end the streak; otherwise a queue hovering near full would warn over
  // and over.
  if (caughtUp) _warnedDrop = false;
  _wake.notify_one();
}

void AnalyticsFile::FormatLine(std::string_view name, DateTime now, Slot& slot) const {
  char* at = slot.text.data();
  at = Append(at, kLineHead);
  at = Append(at, name);
  at = Append(at, kTimeKey);
  at = Digits(at, now.Year(), 4);
  *at++ = '-';
  at = Digits(at, now.Month(), 2);
  *at++ = '-';
  at = Digits(at, now.Day(), 2);
  *at++ = 'T';
  at = Digits(at, now.Hour(), 2);
  *at++ = ':';
  at = Digits(at, now.Minute(), 2);
  *at++ = ':';
  at = Digits(at, now.Second(), 2);
  at = Append(at, _lineTail);
  slot.size = static_cast<std::size_t>(at - slot.text.data());
}

void AnalyticsFile::ReportWriteFailure() {
  const int error = _lastWriteError.load(std::memory_order_relaxed);
  if (error == 0) {
    _warnedWrite = false;
  } else if (!_warnedWrite) {
    _warnedWrite = true;
    LogStream::LogWarning("Analytics: cannot write " + std::string(kFileName) + ": " +
                          ErrorText(error) + "; events are lost until it can.");
  }
}

void AnalyticsFile::Flush() {
  std::unique_lock lock(_mutex);
  // A fixed target: events queued during the wait do not prolong it.
  const std::uint64_t target = _queuedTotal;
  _written.wait(lock, [&] { return _writtenTotal >= target; });
}

void AnalyticsFile::Run() {
  std::unique_lock lock(_mutex);
  for (;;) {
    _wake.wait(lock, [&] { return _count > 0 || _stopping; });
    if (_count == 0) return;  // stopping, and everything is written
    const std::size_t taken = _count;
    _batch.clear();
    for (std::size_t i = 0; i < taken; ++i) {
      const Slot& slot = _queue[(_head + i) % kQueueLines];
      _batch.insert(_batch.end(), slot.text.begin(), slot.text.begin() + slot.size);
    }
    // The slots are free again before the file work, so 256 more events can queue while this batch
    // is written.
    _head = (_head + taken) % kQueueLines;
    _count = 0;
    lock.unlock();
    WriteBatch();
    lock.lock();
    // Counted even when the write failed, so this is lines dealt with, not lines on disk;
    // otherwise Flush would wait forever for lines that were lost.
    _writtenTotal += taken;
    _written.notify_all();
  }
}

void AnalyticsFile::WriteBatch() {
  const char* data = _batch.data();
  const char* const end = data + _batch.size();
  bool ok = true;
  while (data < end) {
    if (!EnsureOpen()) return;
    // As many whole lines as fit under the cap; at least one into an empty file.
    const char* stop = data;
    while (stop < end) {
      const char* lineEnd = static_cast<const char*>(std::memchr(stop, '\n', end - stop)) + 1;
      // With a cap of 1000, a file of 900 and lines of 80, the first fits (980) and the second
      // does not (1060): one line is written now, and the next pass, with nothing fitting, rolls
      // over.
      if (_fileSize + (lineEnd - data) > _maxFileBytes && (stop > data || _fileSize > 0)) break;
      stop = lineEnd;
    }
    if (stop == data) {
      ok = RollOver() && ok;
      continue;
    }
    if (!WriteAll(data, static_cast<std::size_t>(stop - data))) return;
    data = stop;
  }
  // Not cleared after a failed roll-over, or its error could vanish before the game's thread
  // reports it.
  if (ok) _lastWriteError.store(0, std::memory_order_relaxed);
}

bool AnalyticsFile::EnsureOpen() {
  if (_fd >= 0) return true;
  // Read access is for the pread of the last byte below.
  _fd = ::open(_filePath.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (_fd < 0) {
    _lastWriteError.store(errno, std::memory_order_relaxed);
    return false;
  }
  struct stat facts {};
  if (::fstat(_fd, &facts) != 0) {
    _lastWriteError.store(errno, std::memory_order_relaxed);
    CloseFile();
    return false;
  }
  // Bytes from earlier runs count towards the cap.
  _fileSize = static_cast<std::size_t>(facts.st_size);
  char last = '\n';
  if (_fileSize > 0 && ::pread(_fd, &last, 1, facts.st_size - 1) != 1) last = '\n';
  // A fragment a kill left behind gets its line end, so the next event stands on its own line.
  if (last != '\n' && !WriteAll("\n", 1)) return false;
  return true;
}

bool AnalyticsFile::WriteAll(const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t wrote = ::write(_fd, data, size);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      // Stored before CloseFile, whose close may change errno.
      _lastWriteError.store(errno, std::memory_order_relaxed);
      // The next EnsureOpen then opens the file afresh and ends a half-written line.
      CloseFile();
      return false;
    }
    data += wrote;
    size -= static_cast<std::size_t>(wrote);
    _fileSize += static_cast<std::size_t>(wrote);
  }
  return true;
}

bool AnalyticsFile::RollOver() {
  CloseFile();
  if (::rename(_filePath.c_str(), _rolledPath.c_str()) == 0) return true;
  // Without the roll-over the file would outgrow its cap: start it again empty.
  _lastWriteError.store(errno, std::memory_order_relaxed);
  const int fd = ::open(_filePath.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd >= 0) ::close(fd);
  return false;
}

void AnalyticsFile::CloseFile() {
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
  _fileSize = 0;
}

std::vector<AnalyticsFileEvent> ReadAnalyticsEvents(std::string_view text) {
  std::vector<AnalyticsFileEvent> events;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) break;  // the last line was torn: no line end
    const std::string_view part = text.substr(start, end - start);
    // With exceptions off, a malformed line yields a discarded value, which is_object rejects.
    const Json line = Json::parse(part.begin(), part.end(), nullptr, false);
    start = end + 1;
    if (!line.is_object()) continue;
    const auto name = line.find("name");
    const auto time = line.find("time");
    const auto build = line.find("build");
    if (name == line.end() || time == line.end() || build == line.end() || !name->is_string() ||
        !time->is_string() || !build->is_string()) {
      continue;
    }
    events.push_back({name->get<std::string>(), time->get<std::string>(),
                      build->get<std::string>()});
  }
  return events;
}

}  // namespace hs
