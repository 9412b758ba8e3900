#pragma once
// Facts about the device for the house-banner query, the debug read-out and the choice of
// advertising and promotion. All calls are cheap and never block (no name lookup, no network);
// fixed facts are read once when the backend is made, memory figures on each call.

#include <cstdint>
#include <string>
#include <vector>

#include "host/services/app_info.hpp"

namespace hs {

struct ScreenInfo {
  int width = 0;            // current display resolution, pixels
  int height = 0;
  int refreshRate = 60;     // Hz
  int windowWidth = 0;      // the game's window (the whole screen on phones), pixels
  int windowHeight = 0;
  float dpi = 96.0f;        // dots per inch, always > 0
};

struct ProcessorInfo {
  std::string type{};  // model text, e.g. "AMD Ryzen 7 5800X 8-Core Processor"
  int count = 1;     // logical processors, >= 1
};

struct GraphicsInfo {
  std::string deviceName{};  // e.g. "software"
  std::string version{};     // driver or API version text
  std::string api{};         // e.g. "OpenGL", "Software"
  int shaderLevel = 0;     // 10..99 as major*10+minor (45 means 4.5); 0 when unknown
  int memoryMb = 0;        // 0 when unknown
};

struct MemoryUsage {
  std::int64_t reservedBytes = 0;   // memory the process holds from the system
  std::int64_t allocatedBytes = 0;  // of that, in use by allocations
};

// Where the reachability answer comes from: the device's own check, or a fixed answer from a
// setting (or a test).
enum class ReachabilityMode : std::uint8_t { Detect, AlwaysOnline, AlwaysOffline };

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;

  virtual RuntimePlatform Platform() const = 0;
  virtual std::string OperatingSystem() const = 0;  // e.g. "Linux 6.1 (Debian GNU/Linux 12)"
  virtual std::string DeviceModel() const = 0;
  // A random identifier made once per installation and kept in the data folder: lower-case
  // UUID text ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx"). Never derived from the hardware.
  virtual std::string InstallId() const = 0;
  virtual std::string HostName() const = 0;
  // The IPv4 addresses of the device's interfaces that are up, loopback left out, in the
  // system's order, as dotted decimal; empty when there is none.
  virtual std::vector<std::string> HostIPv4Addresses() const = 0;
  virtual ScreenInfo Screen() const = 0;
  virtual ProcessorInfo Processor() const = 0;
  virtual GraphicsInfo Graphics() const = 0;
  virtual int SystemMemoryMb() const = 0;  // 0 when unknown
  virtual MemoryUsage Memory() const = 0;

  // Whether the device reports a route to the internet (it does not prove a server answers).
  bool InternetReachable() const {
    switch (_reachability) {
      case ReachabilityMode::AlwaysOnline: return true;
      case ReachabilityMode::AlwaysOffline: return false;
      case ReachabilityMode::Detect: break;
    }
    return DetectInternetReachable();
  }
  void SetReachabilityMode(ReachabilityMode mode) { _reachability = mode; }
  ReachabilityMode Reachability() const { return _reachability; }

 protected:
  virtual bool DetectInternetReachable() const = 0;

 private:
  ReachabilityMode _reachability = ReachabilityMode::Detect;
};

}  // namespace hs
