#pragma once
// The trace: JSON Lines written while the game runs (README "Testing port" has the format).
//
//   frame lines  {"frame":n,"t":...,"state":...,...}   after frame n, every `every` frames (the
//                last frame of a run is always written, see Finish)
//   event lines  {"frame":n,"event":"log",...}          as they happen, so always before the
//                frame line of the frame they happened in; frame 0 is before the first frame
//
// Determinism: only game state is written - no wall-clock time, no addresses, no machine facts -
// so the same seed, script and settings give the same bytes. A field whose source is not in the
// scene is left out of the line rather than written as a guess.
//
// Lines are built in a buffer that keeps its capacity and is handed to the file in large
// pieces: a warm frame allocates nothing.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "testing/game_probe.hpp"
#include "testing/json_line.hpp"
#include "host/services/log_stream.hpp"
#include "util/result.hpp"

namespace hs {

class Engine;

class TraceWriter {
 public:
  TraceWriter() = default;
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // Creates (or empties) the file. `every` >= 1.
  Status Open(const std::string& path, int every);
  bool IsOpen() const { return _file != nullptr; }

  // Log texts show this folder as kDataFolderMark, so traces do not depend on where the data
  // folder of a run happens to be.
  static constexpr std::string_view kDataFolderMark = "<data-dir>";
  void SetDataFolder(std::string folder) { _dataFolder = std::move(folder); }

  // The frame now running: events are tagged with it.
  void BeginFrame(int frame) { _frame = frame; }

  // Events.
  void Log(const LogMessage& message);
  void Sound(std::string_view clip, bool started);
  void Save(std::string_view file, std::size_t bytes, bool ok);
  void Url(std::string_view address, bool opened);
  void Ad(std::string_view kind, std::string_view action);
  void Analytics(std::string_view name);
  void ScreenChange(std::string_view action, std::string_view screen);

  // After frame n: a "state" event when the game state changed, "screen" events for the
  // screens the stack lost ("pop", top first) and gained ("push") since the last frame, then the
  // frame line when n is a multiple of `every` (or `force`). Both are seen at the frame's end: a
  // state passed through, or a screen pushed and popped, within one frame does not show.
  void EndFrame(Engine& engine, const GameProbe& probe, bool force = false);

  // Writes what is buffered and closes the file; an error when any write failed.
  Status Close();

 private:
  JsonLine& BeginEvent(std::string_view name);
  void EndLine();
  void WriteFrameLine(Engine& engine, const GameProbe& probe);
  void FlushIfLarge();
  void Flush();

  std::FILE* _file = nullptr;
  std::string _path;
  std::string _dataFolder;
  std::string _buffer;
  JsonLine _line{_buffer};
  int _every = 1;
  int _frame = 0;
  int _lastWrittenFrame = -1;
  bool _writeFailed = false;
  std::string_view _lastState;  // points into a static name table
  void ReportScreenChanges(const GameProbe& probe);

  std::vector<GameProbe::ZombieView> _zombies;
  std::vector<GameProbe::PoolSize> _pools;
  // The screen stack as runs, at the end of the last frame and now; names point into a
  // static table.
  std::vector<GameProbe::ScreenRun> _screens;
  std::vector<GameProbe::ScreenRun> _screensNow;
};

}  // namespace hs
