#pragma once
// The game's command line. Parsing never exits or prints: it returns the options or one clear
// message, and main() decides (exit code 2 for a bad command line).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "testing/testing_port_options.hpp"
#include "util/result.hpp"

namespace hs {

struct LaunchOptions {
  bool help = false;
  bool version = false;

  bool headless = false;  // no window, no audio device, fixed step
  int frames = 0;         // frames to run; 0 runs until the window closes (window mode)
  static constexpr double kMinFixedStep = 1e-4;  // seconds; --dt's range
  static constexpr double kMaxFixedStep = 1.0;
  double fixedStep = 1.0 / 60.0;      // seconds per headless frame (--dt)
  std::optional<std::uint64_t> seed;  // gameplay random source

  std::string dataDir;                   // empty: the per-user data folder
  std::string settingsFile;              // laid over assets/data/settings.json
  std::vector<std::string> assignments;  // --set key=value, in order
  std::string assetsDir;                 // empty: the shipped assets folder
  bool printSettings = false;            // print the merged settings and exit
  bool listSettings = false;             // print the settings schema and exit

  std::string script;          // JSON Lines of scripted input (README "Testing port")
  std::string trace;           // JSON Lines trace written here (README "Testing port")
  int traceEvery = 1;          // a frame line every K frames (event lines are always written)
  bool bot = false;            // the autoplayer steers, fights and plays again
  bool debugOverlays = false;  // headless: the diagnostics of a debug build's window

  std::string screenshot;  // PNG written after `frames` frames
  bool software = false;   // the software renderer in the window
  bool fullscreen = false;
  int windowWidth = 960;
  int windowHeight = 640;

  TestingPortOptions PortOptions() const { return {script, trace, traceEvery, bot}; }
};

// `args` excludes the program name.
Result<LaunchOptions> ParseLaunchOptions(std::span<const std::string> args);

// The --help text.
std::string LaunchUsage();

}  // namespace hs
