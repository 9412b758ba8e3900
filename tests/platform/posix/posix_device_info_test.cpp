/*
 * Checks what the device layer reports about the machine it runs on, and the route parsing behind
 * its reachability answer. The device tests put a PosixStorage on a temporary folder and hand it
 * to a PosixDeviceInfo, so the install id lives in that folder. Facts that differ between machines
 * are checked by range or relation only. The route test passes in its tables as text, so its
 * result doesn't depend on the network of the machine.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/services/install_id.hpp"
#include "platform/posix/network_probe.hpp"
#include "platform/posix/posix_device_info.hpp"
#include "platform/posix/posix_storage.hpp"

namespace hs {
namespace {

namespace fs = std::filesystem;

// Declare it before the storage that uses it: locals are destroyed in reverse order, so the folder
// then goes last.
class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/hs-device-XXXXXX";
    _path = mkdtemp(pattern);
  }
  ~TempFolder() { fs::remove_all(_path); }
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

TEST(PosixDeviceInfo, TheInstallIdPersistsAcrossInstancesOnTheSameFolder) {
  TempFolder folder;
  std::string first;
  {
    // The inner scope destroys the first storage and device before the second pair is built, so
    // the id has to survive outside these objects.
    PosixStorage storage(folder.Path());
    PosixDeviceInfo device(storage);
    first = device.InstallId();
  }
  EXPECT_TRUE(InstallId::IsUuid(first)) << first;
  // Index 14 is the first character of the third group (8 + 1 + 4 + 1), where a UUID carries its
  // version; 4 means randomly generated.
  EXPECT_EQ(first[14], '4');
  PosixStorage storage(folder.Path());
  PosixDeviceInfo again(storage);
  EXPECT_EQ(again.InstallId(), first);

  // A second folder must yield another id, which rules out one fixed for the machine or the
  // process.
  TempFolder other;
  PosixStorage otherStorage(other.Path());
  EXPECT_NE(PosixDeviceInfo(otherStorage).InstallId(), first);
}

TEST(PosixDeviceInfo, ReportsSensibleDesktopFacts) {
  TempFolder folder;
  PosixStorage storage(folder.Path());
  PosixDeviceInfo device(storage);
  EXPECT_EQ(device.Platform(), RuntimePlatform::OtherPlatform);
  EXPECT_FALSE(device.OperatingSystem().empty());
  EXPECT_FALSE(device.DeviceModel().empty());
  EXPECT_FALSE(device.HostName().empty());
  EXPECT_FALSE(device.Processor().type.empty());
  EXPECT_GE(device.Processor().count, 1);
  EXPECT_GT(device.SystemMemoryMb(), 0);
  EXPECT_GT(device.Screen().dpi, 0.0f);
  const MemoryUsage memory = device.Memory();
  EXPECT_GT(memory.reservedBytes, 0);
  EXPECT_GT(memory.allocatedBytes, 0);
  EXPECT_LE(memory.allocatedBytes, memory.reservedBytes);
  for (const std::string& address : device.HostIPv4Addresses()) {
    // rfind with position 0 is a prefix test: it gives 0 when the address starts with "127." and
    // npos otherwise.
    EXPECT_NE(address.rfind("127.", 0), 0u) << "loopback listed: " << address;
  }
  // A dpi of 0 must not be passed through: the width is taken as given, yet Screen() still reports
  // a positive dpi.
  device.SetScreen({.width = 2560, .height = 1440, .refreshRate = 144, .dpi = 0.0f});
  EXPECT_EQ(device.Screen().width, 2560);
  EXPECT_GT(device.Screen().dpi, 0.0f);
}

TEST(PosixDeviceInfo, ReachabilityCanBeForcedBySetting) {
  TempFolder folder;
  PosixStorage storage(folder.Path());
  PosixDeviceInfo device(storage);
  device.SetReachabilityMode(ReachabilityMode::AlwaysOffline);
  EXPECT_FALSE(device.InternetReachable());
  device.SetReachabilityMode(ReachabilityMode::AlwaysOnline);
  EXPECT_TRUE(device.InternetReachable());
  device.SetReachabilityMode(ReachabilityMode::Detect);
  // Compared with the probe rather than a fixed value, since the test machine may be online or
  // offline.
  EXPECT_EQ(device.InternetReachable(), NetworkProbe::InternetReachable());
}

TEST(NetworkProbe, NeedsADefaultRouteThroughAnInterfaceWithAnAddress) {
  // Rows follow Linux's /proc/net/route. The first has destination and mask zero, which makes it
  // the default route; the second covers only the local network and is the sole row of localOnly.
  const std::string ipv4 =
      "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
      "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"
      "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
  const std::string localOnly =
      "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n"
      "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
  // The IPv6 default route is the zero destination with prefix length 00; the interface name comes
  // last.
  const std::string ipv6 =
      "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
      "fe800000000000000000000000000001 00000400 00000001 00000000 00000003     wlan0\n";
  const NetworkProbe::Interfaces eth{.withIPv4 = {"eth0"}};
  const NetworkProbe::Interfaces wlan6{.withGlobalIPv6 = {"wlan0"}};
  const NetworkProbe::Interfaces none{};
  EXPECT_TRUE(NetworkProbe::HasDefaultRouteVia(eth, ipv4, ""));
  EXPECT_FALSE(NetworkProbe::HasDefaultRouteVia(eth, localOnly, ""));
  EXPECT_FALSE(NetworkProbe::HasDefaultRouteVia(none, ipv4, ipv6));
  EXPECT_TRUE(NetworkProbe::HasDefaultRouteVia(wlan6, "", ipv6));
  EXPECT_FALSE(NetworkProbe::HasDefaultRouteVia(eth, "", ipv6));  // the route is via wlan0
}

}  // namespace
}  // namespace hs
