/*
 * Checks that the reachability setting beats the online switch in both directions, and that a
 * screen density of zero is replaced by a positive one.
 */
#include <gtest/gtest.h>

#include "platform/headless/fixed_device_info.hpp"

namespace hs {
namespace {

TEST(FixedDeviceInfo, OnlineSwitchAndSettingOverride) {
  FixedDeviceInfo device;
  EXPECT_TRUE(device.InternetReachable());
  device.SetOnline(false);
  EXPECT_FALSE(device.InternetReachable());
  device.SetReachabilityMode(ReachabilityMode::AlwaysOnline);  // the setting wins
  EXPECT_TRUE(device.InternetReachable());
  // Switched back on first, so the false below can come only from the setting.
  device.SetOnline(true);
  device.SetReachabilityMode(ReachabilityMode::AlwaysOffline);
  EXPECT_FALSE(device.InternetReachable());
}

TEST(FixedDeviceInfo, KeepsADensityAboveZero) {
  FixedDeviceFacts facts;
  facts.screen.dpi = 0.0f;
  EXPECT_GT(FixedDeviceInfo(facts).Screen().dpi, 0.0f);
}

}  // namespace
}  // namespace hs
