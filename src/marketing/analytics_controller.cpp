/*
 * Checks the player's age range before each named event is passed to the service.
 */
#include "marketing/analytics_controller.hpp"

#include "host/services/analytics_service.hpp"
#include "marketing/ui_privacy_controller.hpp"

namespace hs {

AnalyticsController::AnalyticsController(AnalyticsService* service) : _service(service) {}

bool AnalyticsController::MaySend(AgeRangeType range) {
  // The allowed ranges are listed, not the refused ones, so None and any range added later are
  // held back by default.
  return range == AgeRangeType::ThirteenToSeventeen || range == AgeRangeType::EighteenAndOlder;
}

void AnalyticsController::CustomEvent(std::string_view eventName) {
  const UIPrivacyController* privacy = UIPrivacyController::Instance;
  const AgeRangeType range = privacy != nullptr ? privacy->AgeRange() : AgeRangeType::None;
  if (!MaySend(range) || _service == nullptr) return;
  _service->CustomEvent(eventName);
}

}  // namespace hs
