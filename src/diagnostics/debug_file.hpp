#pragma once
// The log file "Debug.dat" in the persistent data folder: the last few messages of the game, one
// per line, to be pulled from a test device.
//
// LINE FORMAT: "<local date and time> - <level>: <message>\n", the time in the general form
// ("6/1/2026 12:00:05 PM"), the level "Log", "LogWarning", "LogError" or "LogException". A line
// break inside a message becomes a space, so one message is always one line.
//
// TRIM: before a line is added, a file of at least MaxMessages() lines keeps its lines 2 to
// MaxMessages() + 1 (the oldest is dropped, and so is anything beyond, which only a lowered
// setting leaves); in steady state the file holds MaxMessages() lines. A trim rewrites the whole
// file through the storage's atomic replace, so a kill at any moment leaves the old file or the
// new one; a line that is merely added is appended.
//
// FAILURES never loop and never stop the game: an I/O error is reported once to the engine's log
// stream (as an error, never through the Debug facade), then logging goes on trying quietly until
// a write succeeds, after which the next failure is reported again. Nothing is kept in memory
// meanwhile. A message raised while a line is being written (by a storage that logs, say) is
// dropped. A file larger than kMaxFileBytes (not one this game wrote) is started over.
//
// A disabled component writes nothing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/core/component.hpp"

namespace hs {

class LocalClock;
class Settings;
class Storage;

class DebugFile : public Component {
 public:
  enum class LogType : std::uint8_t { Log = 0, LogWarning = 1, LogError = 2, LogException = 3 };

  static constexpr std::string_view kFileName = "Debug.dat";
  static constexpr std::size_t kMaxFileBytes = 1024 * 1024;
  // The report for a file that is missing and cannot be made.
  static constexpr std::string_view kFileMissingMessage = "DebugFile - File does not exist!";

  struct Config {
    int maxMessages = 15;  // lines the file keeps
  };
  // Settings: debugFile.maxMessages (lines, default 15).
  static Config ConfigFromSettings(const Settings& settings);

  // `storage` and `clock` outlive the component.
  DebugFile(Storage& storage, const LocalClock& clock, Config config);
  DebugFile(Storage& storage, const LocalClock& clock) : DebugFile(storage, clock, Config{}) {}

  void Log(std::string_view message, LogType log);

  int MaxMessages() const { return _maxMessages; }
  void SetMaxMessages(int maxMessages) { _maxMessages = maxMessages; }

  static std::string_view LevelText(LogType log);  // " - Log: " ...
  // The message with every line break ("\r\n", "\n" or "\r") made a single space.
  static std::string OneLine(std::string_view message);

 private:
  void Write(std::string_view message, LogType log);
  void Report(std::string_view what);

  Storage& _storage;
  const LocalClock& _clock;
  int _maxMessages;
  bool _reported = false;  // a failure was reported and no write has succeeded since
  bool _writing = false;
};

}  // namespace hs
