#pragma once
// One run of the game process: settings, data folder, platform services, assets, the engine
// and its scenes, then the window loop or the headless loop.

#include "app/launch_options.hpp"

namespace hs {

// Returns the process exit code: 0 on a normal end, 1 when the game cannot start (no data
// folder, no window), 2 for bad settings named on the command line.
int RunGame(const LaunchOptions& options);

}  // namespace hs
