/*
 * Answers device queries from one struct of preset facts held by value. A test passes its facts to
 * the constructor or edits them later through Facts(), and each getter reads the struct when
 * called, so an edit shows at the next query.
 */
#pragma once
// DeviceInfo for tests and headless runs: every fact is a fixed, configurable value, so traces
// do not depend on the machine; reachability follows SetOnline.

#include <string>
#include <vector>

#include "host/services/device_info.hpp"

namespace hs {

// Each member has a default, so a test can name just the facts it cares about, as in {.online =
// false}. Designators must follow the order of the members.
struct FixedDeviceFacts {
  RuntimePlatform platform = RuntimePlatform::OtherPlatform;
  std::string operatingSystem = "Headless";
  std::string deviceModel = "Headless Device";
  std::string installId = "00000000-0000-4000-8000-000000000000";
  std::string hostName = "headless";
  std::vector<std::string> ipv4Addresses = {"192.168.0.2"};
  // The window fills the screen by default. Changing width and height alone leaves the window at
  // 1280 by 720.
  ScreenInfo screen{.width = 1280, .height = 720, .refreshRate = 60,
                    .windowWidth = 1280, .windowHeight = 720, .dpi = 160.0f};
  ProcessorInfo processor{.type = "Headless CPU", .count = 2};
  GraphicsInfo graphics{.deviceName = "Headless Renderer", .version = "1.0", .api = "None",
                        .shaderLevel = 0, .memoryMb = 0};
  int systemMemoryMb = 4096;
  MemoryUsage memory{.reservedBytes = 20 * 1024 * 1024, .allocatedBytes = 10 * 1024 * 1024};
  bool online = true;
};

class FixedDeviceInfo final : public DeviceInfo {
 public:
  explicit FixedDeviceInfo(FixedDeviceFacts facts = {});

  // A live reference into this object, valid as long as it is. Values already returned by the
  // getters are copies and keep the old facts.
  FixedDeviceFacts& Facts() { return _facts; }
  void SetOnline(bool online) { _facts.online = online; }

  RuntimePlatform Platform() const override { return _facts.platform; }
  std::string OperatingSystem() const override { return _facts.operatingSystem; }
  std::string DeviceModel() const override { return _facts.deviceModel; }
  std::string InstallId() const override { return _facts.installId; }
  std::string HostName() const override { return _facts.hostName; }
  std::vector<std::string> HostIPv4Addresses() const override { return _facts.ipv4Addresses; }
  ScreenInfo Screen() const override { return _facts.screen; }
  ProcessorInfo Processor() const override { return _facts.processor; }
  GraphicsInfo Graphics() const override { return _facts.graphics; }
  int SystemMemoryMb() const override { return _facts.systemMemoryMb; }
  MemoryUsage Memory() const override { return _facts.memory; }

 protected:
  bool DetectInternetReachable() const override { return _facts.online; }

 private:
  FixedDeviceFacts _facts;
};

}  // namespace hs
