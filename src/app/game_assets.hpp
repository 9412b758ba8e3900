#pragma once
// Loading the shipped art and sounds, shared by every run mode.

#include "app/asset_paths.hpp"

namespace hs {

class Audio;

// Sprites into the shared sprite library, synthesised sounds into `audio`; problems are logged.
void LoadArt(const AssetPaths& assets, Audio& audio);

}  // namespace hs
