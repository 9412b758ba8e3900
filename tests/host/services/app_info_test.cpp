/*
 * Checks the product name and version that the build supplies, and that platform names are spelled
 * like their enumerators.
 */
#include <gtest/gtest.h>

#include "host/services/app_info.hpp"

namespace hs {
namespace {

TEST(AppInfo, CarriesTheProductNameAndTheBuildVersion) {
  const AppInfo info = AppInfo::FromBuild(RuntimePlatform::OtherPlatform);
  EXPECT_EQ(info.productName, "Harbour Siege");
  EXPECT_FALSE(info.version.empty());
  // Finding npos means that no character other than a digit or a dot occurs, so a version with a
  // suffix letter fails.
  EXPECT_EQ(info.version.find_first_not_of("0123456789."), std::string::npos) << info.version;
  EXPECT_EQ(RuntimePlatformName(info.platform), "OtherPlatform");
  EXPECT_EQ(RuntimePlatformName(RuntimePlatform::IPhonePlayer), "IPhonePlayer");
}

}  // namespace
}  // namespace hs
