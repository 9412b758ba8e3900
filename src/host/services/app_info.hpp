#pragma once
// What the build says about the game: product name, version, and the platform it runs on.

#include <cstdint>
#include <string>
#include <string_view>

namespace hs {

// The platforms the game tells apart. The desktop build is OtherPlatform; Editor is the
// development editor some menus and links treat like Android.
enum class RuntimePlatform : std::uint8_t { Android, IPhonePlayer, Editor, OtherPlatform };

std::string_view RuntimePlatformName(RuntimePlatform platform);

struct AppInfo {
  std::string productName;  // "Harbour Siege"
  std::string version;      // the build's version, e.g. "0.1.0"
  RuntimePlatform platform = RuntimePlatform::OtherPlatform;

  // Product name and version of this build; `platform` is the one the running backend reports.
  static AppInfo FromBuild(RuntimePlatform platform);
};

}  // namespace hs
