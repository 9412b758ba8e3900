#pragma once
// An analytics service that keeps the names it is given, in order.

#include <string>
#include <string_view>
#include <vector>

#include "host/services/analytics_service.hpp"

namespace hs::test {

class RecordingAnalytics final : public AnalyticsService {
 public:
  void CustomEvent(std::string_view eventName) override { events.emplace_back(eventName); }
  std::vector<std::string> events;
};

}  // namespace hs::test
