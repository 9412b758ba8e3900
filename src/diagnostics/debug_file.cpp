/*
 * Appends one timed line per message to a log file held in storage, and rewrites the file without
 * its oldest line once the line limit is reached. Log guards against re-entry and calls Write,
 * which reads the file, counts its lines and then chooses between creating, appending and
 * replacing. Failures go to the log stream through Report, once per run of failures.
 */
#include "diagnostics/debug_file.hpp"

#include <algorithm>
#include <cerrno>
#include <vector>

#include "diagnostics/reentry_guard.hpp"
#include "host/services/local_clock.hpp"
#include "host/services/log_stream.hpp"
#include "host/services/storage.hpp"
#include "util/settings.hpp"

namespace hs {

namespace {

// Where each line of `text` starts, and where the text ends, reading "\r\n", "\n" and "\r" as line
// ends; a last line without an end counts too.
struct Lines {
  std::vector<std::string_view> lines;
  bool endsOpen = false;  // the last line has no line end (a torn append)
};

// The views point into text, which must outlive the result. "a\r\nb" gives the lines "a" and "b"
// with endsOpen true; empty text gives no lines and endsOpen false.
Lines SplitLines(std::string_view text) {
  Lines out;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    out.lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) {
    out.lines.push_back(text.substr(start));
    out.endsOpen = true;
  }
  return out;
}

}  // namespace

DebugFile::Config DebugFile::ConfigFromSettings(const Settings& settings) {
  Config config;
  config.maxMessages = settings.GetInt("debugFile.maxMessages", config.maxMessages);
  return config;
}

DebugFile::DebugFile(Storage& storage, const LocalClock& clock, Config config)
    : _storage(storage), _clock(clock), _maxMessages(config.maxMessages) {}

std::string_view DebugFile::LevelText(LogType log) {
  switch (log) {
    case LogType::Log: return " - Log: ";
    case LogType::LogWarning: return " - LogWarning: ";
    case LogType::LogError: return " - LogError: ";
    case LogType::LogException: return " - LogException: ";
  }
  return " - Log: ";
}

// Keeps a message to one line, since the limit counts lines. A "\r\n" pair becomes a single space.
std::string DebugFile::OneLine(std::string_view message) {
  std::string out;
  out.reserve(message.size());
  for (std::size_t i = 0; i < message.size(); ++i) {
    const char c = message[i];
    if (c == '\r' && i + 1 < message.size() && message[i + 1] == '\n') ++i;
    out += (c == '\n' || c == '\r') ? ' ' : c;
  }
  return out;
}

void DebugFile::Log(std::string_view message, LogType log) {
  // Writing can itself log to the stream; if such a message comes back here, it is dropped instead
  // of recursing.
  if (!Enabled() || _writing) return;
  ReentryGuard guard(_writing);
  Write(message, log);
}

void DebugFile::Write(std::string_view message, LogType log) {
  std::string line = _clock.Now().ToGeneralText();
  line += LevelText(log);
  line += OneLine(message);
  line += '\n';

  Result<std::string> read = _storage.ReadAll(kFileName, kMaxFileBytes);
  // A file over the byte cap was not read, so its lines cannot be kept; the new line replaces it
  // whole.
  const bool startOver = !read && read.Code() == EFBIG;
  if (startOver) {
    LogStream::LogWarning(std::string("DebugFile - ") + std::string(kFileName) +
                          " is larger than " + std::to_string(kMaxFileBytes) +
                          " bytes; it starts over.");
  }
  Status written;
  if (!read && !startOver && read.Code() == ENOENT) {
    written = _storage.Append(kFileName, line);  // makes the file
    if (!written) {
      Report(std::string(kFileMissingMessage) + " (" + written.Message() + ")");
      return;
    }
  } else if (!read && !startOver) {
    Report("DebugFile - cannot read " + std::string(kFileName) + ": " + read.Message());
    return;
  } else {
    const Lines old = startOver ? Lines{} : SplitLines(read.Value());
    const auto count = static_cast<std::ptrdiff_t>(old.lines.size());
    if (startOver || count >= _maxMessages) {
      // Old lines 1 .. _maxMessages (0-based) are kept, then the new one.
      std::string contents;
      // Signed arithmetic matters: with no old lines count - 1 is -1, the loop is skipped and only
      // the new line is written.
      const std::ptrdiff_t last = std::min<std::ptrdiff_t>(count - 1, _maxMessages);
      for (std::ptrdiff_t i = 1; i <= last; ++i) {
        contents += old.lines[static_cast<std::size_t>(i)];
        contents += '\n';
      }
      contents += line;
      written = _storage.ReplaceAtomically(kFileName, contents);
    } else {
      // A torn last line (a kill during an append) keeps a line of its own.
      written = _storage.Append(kFileName, old.endsOpen ? "\n" + line : line);
    }
    if (!written) {
      Report("DebugFile - cannot write " + std::string(kFileName) + ": " + written.Message());
      return;
    }
  }
  // Reached only after a successful write, so the next failure is reported again.
  _reported = false;
}

void DebugFile::Report(std::string_view what) {
  if (_reported) return;
  _reported = true;
  LogStream::LogError(std::string(what) +
                      " (the log file stays quiet until a write succeeds; the game goes on)");
}

}  // namespace hs
