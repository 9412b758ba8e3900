#pragma once
// The game's settings as a run starts: the shipped defaults, then the --settings file, then
// each --set, in order.

#include "app/asset_paths.hpp"
#include "app/launch_options.hpp"
#include "util/result.hpp"
#include "util/settings.hpp"

namespace hs {

// Every layer is checked against the game's settings schema (settings_schema.hpp) on its own. A
// broken shipped file is logged and the game goes on with built-in defaults; a broken file or
// assignment named on the command line (bad JSON, an unknown key, a value of the wrong kind or
// out of its range) is an error naming it and the key, since the player asked for it.
Result<Settings> LoadSettings(const LaunchOptions& options, const AssetPaths& assets);

}  // namespace hs
