#pragma once
// Every setting the game knows: its key, kind, range and meaning. A settings file or --set that
// names any other key, a value of the wrong kind or one outside its range is refused at start
// (exit 2, naming the key and the range), so no setting can make the game misbehave or grow
// without bound. --list-settings prints this table. A setting read in code must be declared
// here (a test runs the game and checks every key it read).

#include <span>
#include <string>

#include "util/settings.hpp"

namespace hs {

std::span<const SettingSpec> GameSettingsSchema();

// The table as the --list-settings text: one line per key with its kind, range and meaning.
std::string SettingsReference();

}  // namespace hs
