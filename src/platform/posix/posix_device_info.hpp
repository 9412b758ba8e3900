#pragma once
// DeviceInfo for Linux: facts from uname, /proc, /sys and the interface list; screen and
// graphics facts are whatever the window host last reported through SetScreen/SetGraphics
// (fixed desktop values until then). Fixed facts are read once, here in the constructor.

#include <array>
#include <cstdint>
#include <string>

#include "host/services/device_info.hpp"
#include "host/services/storage.hpp"

namespace hs {

struct PosixDeviceInfoConfig {
  RuntimePlatform platform = RuntimePlatform::OtherPlatform;
  ScreenInfo screen{.width = 1280, .height = 720, .refreshRate = 60,
                    .windowWidth = 1280, .windowHeight = 720, .dpi = 96.0f};
  GraphicsInfo graphics{.deviceName = "none", .version = "", .api = "None"};
};

class PosixDeviceInfo final : public DeviceInfo {
 public:
  // `storage` keeps the install id; it is only used during construction.
  explicit PosixDeviceInfo(Storage& storage, PosixDeviceInfoConfig config = {});

  void SetScreen(const ScreenInfo& screen);  // a dpi of 0 or less keeps the previous one
  void SetGraphics(GraphicsInfo graphics) { _graphics = std::move(graphics); }

  RuntimePlatform Platform() const override { return _platform; }
  std::string OperatingSystem() const override { return _operatingSystem; }
  std::string DeviceModel() const override { return _deviceModel; }
  std::string InstallId() const override { return _installId; }
  std::string HostName() const override;
  std::vector<std::string> HostIPv4Addresses() const override;
  ScreenInfo Screen() const override { return _screen; }
  ProcessorInfo Processor() const override { return _processor; }
  GraphicsInfo Graphics() const override { return _graphics; }
  int SystemMemoryMb() const override { return _systemMemoryMb; }
  MemoryUsage Memory() const override;

  // The secure random source of the install id (getrandom).
  static bool SecureRandom(std::array<std::uint8_t, 16>& bytes);

 protected:
  bool DetectInternetReachable() const override;

 private:
  RuntimePlatform _platform;
  ScreenInfo _screen;
  GraphicsInfo _graphics;
  std::string _operatingSystem;
  std::string _deviceModel;
  std::string _installId;
  ProcessorInfo _processor;
  int _systemMemoryMb = 0;
};

}  // namespace hs
