#pragma once
// The analytics service: named events without parameters, the one call the game makes of it.
// The desktop writes them to a file in the data folder; a phone build puts a real analytics SDK
// behind the same call.
//
// Whether an event may be sent at all (the player's age) is decided before this call, by the
// game's analytics controller: a backend sends whatever it is given. CustomEvent never waits for
// storage or network, never fails towards the caller and allocates nothing once warm; a backend
// that must drop an event (a full queue, a name it cannot carry) says so on the log stream.

#include <string_view>

namespace hs {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // `eventName`: one of the game's event names ("UIGame", "GameQuit", ...).
  virtual void CustomEvent(std::string_view eventName) = 0;
};

}  // namespace hs
