/*
 * Gathers facts about the machine from uname, sysconf, /proc, /sys and the C library. The
 * constructor reads the lasting ones once and stores them, along with an install id that is loaded
 * or created through the given storage. Memory, host name and addresses are read anew at each
 * call, and network questions go to NetworkProbe. A source that cannot be read gives an empty
 * text, a zero or a fallback instead of stopping construction.
 */
#include "platform/posix/posix_device_info.hpp"

#include <sys/random.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "host/services/install_id.hpp"
#include "host/services/log_stream.hpp"
#include "platform/posix/network_probe.hpp"

namespace hs {
namespace {

std::string Trim(std::string text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// An unreadable file leaves the line empty, so the result is empty too.
std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

// The value after "key:" (or "key=") on the first line that starts with `key`, unquoted.
std::string FieldOf(const char* path, std::string_view key, char separator) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.starts_with(key)) continue;
    const auto at = line.find(separator);
    if (at == std::string::npos) continue;
    // Only blanks may stand between key and separator: "model name : X" passes, while a longer key
    // that merely begins with `key` is skipped.
    if (Trim(line.substr(key.size(), at - key.size())).size() != 0) continue;
    std::string value = Trim(line.substr(at + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    return value;
  }
  return {};
}

// "Linux 6.1.0-18-amd64 (Debian GNU/Linux 12 (bookworm))"
std::string ReadOperatingSystem(const utsname& names) {
  std::string text = std::string(names.sysname) + " " + names.release;
  const std::string pretty = FieldOf("/etc/os-release", "PRETTY_NAME", '=');
  if (!pretty.empty()) text += " (" + pretty + ")";
  return text;
}

// Filler that firmware gives in place of a real name. Empty text counts as well, so an unreadable
// /sys file takes the same path.
bool IsPlaceholder(const std::string& text) {
  return text.empty() || text.find("O.E.M.") != std::string::npos || text == "Default string" ||
         text == "System Product Name" || text == "System manufacturer";
}

// The maker and product the firmware reports ("LENOVO 20XW"), else the machine kind.
std::string ReadDeviceModel(const utsname& names) {
  const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
  const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
  // The product decides: a filler vendor is left out, but a filler product drops both and gives,
  // for example, "x86_64 PC".
  if (!IsPlaceholder(product)) return IsPlaceholder(vendor) ? product : vendor + " " + product;
  return std::string(names.machine) + " PC";
}

ProcessorInfo ReadProcessor(const utsname& names) {
  ProcessorInfo info;
  info.type = FieldOf("/proc/cpuinfo", "model name", ':');
  // Not every architecture has a "model name" line, hence the two fallbacks.
  if (info.type.empty()) info.type = FieldOf("/proc/cpuinfo", "Hardware", ':');
  if (info.type.empty()) info.type = names.machine;
  const long online = sysconf(_SC_NPROCESSORS_ONLN);
  info.count = online > 0 ? static_cast<int>(online) : 1;
  return info;
}

int ReadSystemMemoryMb() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // Widened before multiplying, since long may have 32 bits: 2097152 pages of 4096 bytes give
  // 8192.
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

// A "VmRSS:    1234 kB" line of /proc/self/status, in bytes; 0 when absent.
std::int64_t StatusBytes(const std::string& status, std::string_view key) {
  const auto at = status.find(key);
  if (at == std::string::npos) return 0;
  // strtoll skips the blanks and stops at " kB": 1234 becomes 1234 * 1024 = 1263616.
  return std::strtoll(status.c_str() + at + key.size(), nullptr, 10) * 1024;
}

}  // namespace

PosixDeviceInfo::PosixDeviceInfo(Storage& storage, PosixDeviceInfoConfig config)
    : _platform(config.platform), _screen(config.screen), _graphics(std::move(config.graphics)) {
  if (_screen.dpi <= 0.0f) _screen.dpi = 96.0f;
  // Zeroed, so the names are empty strings should uname fail.
  utsname names{};
  uname(&names);
  _operatingSystem = ReadOperatingSystem(names);
  _deviceModel = ReadDeviceModel(names);
  _processor = ReadProcessor(names);
  _systemMemoryMb = ReadSystemMemoryMb();
  Result<std::string> id = InstallId::LoadOrCreate(storage, &PosixDeviceInfo::SecureRandom);
  if (id) {
    _installId = std::move(id).Value();
  } else {
    // Construction goes on with an empty install id.
    LogStream::LogError("No install id: " + id.Message());
  }
}

void PosixDeviceInfo::SetScreen(const ScreenInfo& screen) {
  const float dpi = _screen.dpi;
  _screen = screen;
  if (_screen.dpi <= 0.0f) _screen.dpi = dpi;
}

std::string PosixDeviceInfo::HostName() const {
  char name[HOST_NAME_MAX + 1] = {};
  // One byte less than the buffer, so the zero at its end survives even a full-length name.
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

std::vector<std::string> PosixDeviceInfo::HostIPv4Addresses() const {
  return NetworkProbe::ReadInterfaces().ipv4Addresses;
}

MemoryUsage PosixDeviceInfo::Memory() const {
  std::ifstream in("/proc/self/status");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string status = text.str();
  MemoryUsage usage;
  usage.reservedBytes = StatusBytes(status, "VmRSS:");
  std::int64_t allocated = 0;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  const struct mallinfo2 heap = mallinfo2();
  // Blocks in use inside the heap plus those mapped on their own.
  allocated = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
  // Under a replacement allocator the C library's heap figures say nothing: fall back to the
  // anonymous resident memory, which is where allocations live.
  if (allocated <= 0 || allocated > usage.reservedBytes) allocated = StatusBytes(status, "RssAnon:");
  // The two figures come from different sources, so the cap keeps allocated from exceeding
  // reserved.
  usage.allocatedBytes = std::min(allocated, usage.reservedBytes);
  return usage;
}

// Asks again until all 16 bytes are there, so a short or interrupted read is no error. On false
// the array may be partly filled and must not be used.
bool PosixDeviceInfo::SecureRandom(std::array<std::uint8_t, 16>& bytes) {
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    filled += static_cast<std::size_t>(got);
  }
  return true;
}

bool PosixDeviceInfo::DetectInternetReachable() const { return NetworkProbe::InternetReachable(); }

}  // namespace hs
