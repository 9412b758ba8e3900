/*
 * Names the platform as text and fills in the product name and version, the latter from the
 * HS_VERSION macro.
 */
#include "host/services/app_info.hpp"

#ifndef HS_VERSION
#error "HS_VERSION is set by the build"
#endif

namespace hs {

std::string_view RuntimePlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::Editor: return "Editor";
    case RuntimePlatform::OtherPlatform: return "OtherPlatform";
  }
  // Reached only by a value outside the enumerators.
  return "OtherPlatform";
}

AppInfo AppInfo::FromBuild(RuntimePlatform platform) {
  return AppInfo{.productName = "Harbour Siege", .version = HS_VERSION, .platform = platform};
}

}  // namespace hs
