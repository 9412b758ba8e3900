#pragma once
// An analytics service that forwards each event to another one (or to none) and reports its
// name: the trace's "analytics" events come from here. It sits behind the game's analytics
// controller, so it hears only the events that were sent, never those held back for the
// player's age.

#include <functional>
#include <string_view>
#include <utility>

#include "host/services/analytics_service.hpp"

namespace hs {

class ObservedAnalytics final : public AnalyticsService {
 public:
  using EventObserver = std::function<void(std::string_view eventName)>;

  // `inner` may be null: the events then reach only the observer.
  explicit ObservedAnalytics(AnalyticsService* inner) : _inner(inner) {}
  void SetEventObserver(EventObserver observer) { _observer = std::move(observer); }

  void CustomEvent(std::string_view eventName) override {
    if (_inner != nullptr) _inner->CustomEvent(eventName);
    if (_observer) _observer(eventName);
  }

 private:
  AnalyticsService* _inner;
  EventObserver _observer;
};

}  // namespace hs
