#pragma once
// The single entry for the game's analytics events (analytics_events.hpp names them all).
//
// AGE RULE. An event reaches the analytics service only while the player's age range is known
// and thirteen or over (ThirteenToSeventeen, EighteenAndOlder). Under thirteen nothing is ever
// sent; neither is anything raised while the range is still None (the age gate has not
// answered, or there is no age gate in the scene), so no event can slip out ahead of the
// answer. The range is read at every event, so a change of range applies from the next one.
//
// Singleton: the first survives scene loads; a later one destroys its own object.

#include <string_view>

#include "host/core/singleton_component.hpp"
#include "progression/age_range_type.hpp"

namespace hs {

class AnalyticsService;

class AnalyticsController : public SingletonComponent<AnalyticsController> {
 public:
  // `service` outlives the controller; null: events go nowhere.
  explicit AnalyticsController(AnalyticsService* service);

  // Sends one named event without parameters, unless the age rule holds it back.
  void CustomEvent(std::string_view eventName);

  // True for the ranges whose events are sent.
  static bool MaySend(AgeRangeType range);

 private:
  AnalyticsService* _service;
};

}  // namespace hs
