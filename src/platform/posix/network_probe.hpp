#pragma once
// The device's own view of its network, from local tables only (interface list and routing
// table): no packet is sent and nothing waits, so it is safe to ask during a frame.

#include <string>
#include <string_view>
#include <vector>

namespace hs {

class NetworkProbe {
 public:
  struct Interfaces {
    std::vector<std::string> withIPv4{};       // names of up, non-loopback interfaces
    std::vector<std::string> withGlobalIPv6{}; // same, with an IPv6 address that is not link-local
    std::vector<std::string> ipv4Addresses{};  // their IPv4 addresses, dotted decimal, in order
  };

  static Interfaces ReadInterfaces();

  // Reachable: an interface that is up, not loopback and has an address, and a default route
  // through it (IPv4 or IPv6).
  static bool InternetReachable();

  // The decision on given tables: the text of /proc/net/route and /proc/net/ipv6_route.
  static bool HasDefaultRouteVia(const Interfaces& interfaces, std::string_view ipv4Routes,
                                 std::string_view ipv6Routes);
};

}  // namespace hs
