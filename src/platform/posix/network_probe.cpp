/*
 * Decides from local tables whether the device has a way out to a wider network. InternetReachable
 * takes a snapshot with ReadInterfaces, gives up early when no interface has a usable address, and
 * otherwise hands the snapshot and the text of the two kernel route tables to HasDefaultRouteVia.
 * That method works on its arguments alone, so the decision can be run on made-up tables. A true
 * answer means that a default route exists, not that a remote host answers.
 */
#include "platform/posix/network_probe.hpp"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace hs {
namespace {

constexpr unsigned kRouteUp = 0x1;  // RTF_UP

// A path that cannot be opened gives an empty text, which both parsers take as no routes, so a
// kernel without IPv6 needs no special case.
std::string ReadSmallFile(const char* path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// getifaddrs returns one entry per address, so an interface with two IPv4 addresses comes by
// twice; its name is kept once.
void AddOnce(std::vector<std::string>& names, const char* name) {
  if (!Contains(names, name)) names.emplace_back(name);
}

// /proc/net/route: "Iface Destination Gateway Flags ..." with hex fields; a default route has
// destination 00000000.
bool HasIPv4Default(const std::vector<std::string>& interfaces, std::string_view table) {
  std::istringstream lines{std::string(table)};
  std::string line;
  std::getline(lines, line);  // header
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags;
    if (!(fields >> iface >> destination >> gateway >> flags)) continue;
    // The field is hex without a prefix: "0003" gives 3, and 3 & 1 is nonzero, so the route is up;
    // "0002" is passed over.
    const unsigned long flagBits = std::strtoul(flags.c_str(), nullptr, 16);
    if (destination == "00000000" && (flagBits & kRouteUp) != 0 && Contains(interfaces, iface)) {
      return true;
    }
  }
  return false;
}

// /proc/net/ipv6_route: "dest plen src splen next metric refcnt use flags iface", no header.
bool HasIPv6Default(const std::vector<std::string>& interfaces, std::string_view table) {
  std::istringstream lines{std::string(table)};
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string destination, prefix, source, sourcePrefix, next, metric, refs, use, flags, iface;
    if (!(fields >> destination >> prefix >> source >> sourcePrefix >> next >> metric >> refs >>
          use >> flags >> iface)) {
      continue;
    }
    const unsigned long flagBits = std::strtoul(flags.c_str(), nullptr, 16);
    // The prefix length must be zero as well: an all-zero destination with a longer prefix covers
    // only part of the address space.
    if (destination == std::string(32, '0') && prefix == "00" && (flagBits & kRouteUp) != 0 &&
        Contains(interfaces, iface)) {
      return true;
    }
  }
  return false;
}

}  // namespace

NetworkProbe::Interfaces NetworkProbe::ReadInterfaces() {
  Interfaces found;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return found;
  for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_name == nullptr) continue;
    const unsigned flags = entry->ifa_flags;
    if ((flags & IFF_UP) == 0 || (flags & IFF_LOOPBACK) != 0) continue;
    if (entry->ifa_addr->sa_family == AF_INET) {
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      char text[INET_ADDRSTRLEN] = {};
      if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) {
        found.ipv4Addresses.emplace_back(text);
      }
      AddOnce(found.withIPv4, entry->ifa_name);
    } else if (entry->ifa_addr->sa_family == AF_INET6) {
      const auto* address = reinterpret_cast<const sockaddr_in6*>(entry->ifa_addr);
      // Only link-local addresses (fe80::/10) are left out, so a unique local address such as
      // fd00::1 counts too.
      if (!IN6_IS_ADDR_LINKLOCAL(&address->sin6_addr)) AddOnce(found.withGlobalIPv6, entry->ifa_name);
    }
  }
  // Names and addresses were copied into strings, so the result outlives the list.
  freeifaddrs(list);
  return found;
}

bool NetworkProbe::HasDefaultRouteVia(const Interfaces& interfaces, std::string_view ipv4Routes,
                                      std::string_view ipv6Routes) {
  return HasIPv4Default(interfaces.withIPv4, ipv4Routes) ||
         HasIPv6Default(interfaces.withGlobalIPv6, ipv6Routes);
}

bool NetworkProbe::InternetReachable() {
  const Interfaces interfaces = ReadInterfaces();
  if (interfaces.withIPv4.empty() && interfaces.withGlobalIPv6.empty()) return false;
  return HasDefaultRouteVia(interfaces, ReadSmallFile("/proc/net/route"),
                            ReadSmallFile("/proc/net/ipv6_route"));
}

}  // namespace hs
