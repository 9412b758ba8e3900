#pragma once
// The game's log facade: every developer-facing message of the game goes through here.
//
//   Debug::LogError("Boat.SpawnZombies: there is no pool controller.");
//
// Each message goes onto the engine's log stream (host/services/log_stream.hpp), so the console,
// the trace and the run summary hear it as before, and into the log file (DebugFile) when the
// scene had one at the facade's first use. That file is looked up once, at the first message of
// the process, in the scene of the engine running then; a DebugFile added later is never used,
// and once the one found is destroyed the file stays silent. A release build has no DebugFile,
// so there the messages reach the stream only.
//
// Main thread only. Writing to the file costs a read of it (and a rewrite once it is full); see
// debug_file.hpp.

#include <string_view>

namespace hs {

class DebugFile;
class SceneObject;

class Debug {
 public:
  Debug() = delete;

  // `context` names the object concerned; the message is written as given either way.
  static void Log(std::string_view message);
  static void Log(std::string_view message, const SceneObject& context);
  static void LogWarning(std::string_view message);
  static void LogWarning(std::string_view message, const SceneObject& context);
  static void LogError(std::string_view message);
  static void LogError(std::string_view message, const SceneObject& context);

  // The file the facade writes to: looked up at the first call of the process (or the first
  // after Reset), null when there was none or it is gone.
  static DebugFile* File();
  // Forgets the file found, so the next message looks again: for a process that starts a new
  // engine with a scene of its own (each test does).
  static void Reset();
};

}  // namespace hs
