#pragma once
// Loading the shipped art and sounds, shared by every run mode.

#include "app/asset_paths.hpp"

namespace hs {

class Audio;

// Sprites into the shared sprite library; the sounds are checked and declared to `audio`, which
// synthesises them only if its backend plays samples (host/audio/audio.hpp). Problems are logged.
void LoadArt(const AssetPaths& assets, Audio& audio);

}  // namespace hs
