#pragma once
// The game with no window and no audio device (--headless): the real scenes on a fixed step,
// with the testing port attached. The app's headless mode runs it to the end; the allocation
// check and the benchmarks step it themselves.
//
// Everything that could differ between machines or runs is fixed: the device facts
// (FixedDeviceInfo), the screen (--window, default 960x640, sent as a Resize before frame 1),
// the local date and time (kStartDate, advancing with game frames), no network (HTTP answers
// nothing; reachability follows the script's "network", online by default). So the same seed,
// script and settings give the same trace.

#include <memory>
#include <string>

#include "app/asset_paths.hpp"
#include "app/launch_options.hpp"
#include "util/result.hpp"

namespace hs {

class DrawList;
class Engine;
class Settings;
class Storage;
class TestingPort;

class HeadlessGame {
 public:
  // `settings` and `storage` outlive the game. Analytics events are written to
  // "analytics.jsonl" in `analyticsFolder` (the data folder, on disk); with none they reach
  // only the trace.
  HeadlessGame(const LaunchOptions& options, const Settings& settings, const AssetPaths& assets,
               Storage& storage, std::string analyticsFolder = {});
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Reads the script and opens the trace, builds the services, the engine and the first
  // scene. An error (bad script, trace not writable) means nothing was run.
  Status Start();
  // Runs the next frame; an error when the script failed in it.
  Status Step();
  // Frames run so far.
  int Frame() const;
  // The game asked to quit, or the script closed the window.
  bool QuitRequested() const;
  // Writes the last trace line and closes the trace.
  Status Finish();
  std::string Summary(double wallMs) const;

  Engine& GetEngine();
  // What the last frame drew: the list a window would hand its renderer.
  const DrawList& Drawn() const;
  TestingPort& Port();

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace hs
