#pragma once
// Where the shipped assets are: --assets, else the source tree's assets (developer builds),
// else "assets" beside the executable.

#include <string>

namespace hs {

struct AssetPaths {
  std::string root;     // contains data/, sprites/, audio/
  std::string fonts;    // DejaVu copied in at build time; empty: the window host's default
  std::string Data() const { return root + "/data"; }
  std::string Sprites() const { return root + "/sprites"; }
  std::string Audio() const { return root + "/audio"; }
};

AssetPaths FindAssetPaths(const std::string& assetsOption, const std::string& executablePath);

}  // namespace hs
