/*
 * Picks the asset root from the option, the source tree or the executable's folder, in that order.
 * Fonts are looked up separately, beside the executable whichever root wins.
 */
#include "app/asset_paths.hpp"

#include <filesystem>
#include <system_error>

namespace hs {

namespace {

// The error_code overload makes a missing or unreadable path count as false instead of throwing.
bool IsFolder(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::is_directory(p, ec);
}

}  // namespace

AssetPaths FindAssetPaths(const std::string& assetsOption, const std::string& executablePath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // On failure this yields an empty path, and the later lookups become relative to the working
  // directory.
  fs::path exeDir = fs::weakly_canonical(fs::path(executablePath), ec).parent_path();
  AssetPaths paths;
  if (!assetsOption.empty()) {
    paths.root = assetsOption;
  } else if (IsFolder(fs::path(HS_SOURCE_DIR) / "assets" / "data")) {
    paths.root = std::string(HS_SOURCE_DIR) + "/assets";
  } else {
    paths.root = (exeDir / "assets").string();
  }
  const fs::path fonts = exeDir / "assets" / "fonts";
  if (IsFolder(fonts)) paths.fonts = fonts.string();
  return paths;
}

}  // namespace hs
