/*
 * Settles the age range in Awake and maps ranges to and from their setting names. Awake takes the
 * saved range first, then a debug or QA build overwrites it with the configured one. A save
 * controller registered after Awake is not noticed, so in a publish build the range would stay
 * None.
 */
#include "marketing/ui_privacy_controller.hpp"

#include <array>
#include <string>

#include "diagnostics/debug.hpp"
#include "progression/game_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "util/settings.hpp"

namespace hs {

namespace {

// The compiled build type stands in when no game controller is registered, so the result does not
// hang on creation order.
GameController::BuildType CurrentBuild() {
  const GameController* game = GameController::Instance;
  return game != nullptr ? game->Build() : GameController::CompiledBuildType();
}

// Indexed by the enum's numeric value, so the order here must follow AgeRangeType; both lookups
// below cast between index and range.
constexpr std::array<std::string_view, 4> kAgeRangeNames = {
    "None", "YoungerThanThirteen", "ThirteenToSeventeen", "EighteenAndOlder"};

}  // namespace

std::string_view UIPrivacyController::AgeRangeName(AgeRangeType type) {
  const auto index = static_cast<std::size_t>(type);
  return index < kAgeRangeNames.size() ? kAgeRangeNames[index] : std::string_view("Unknown");
}

std::optional<AgeRangeType> UIPrivacyController::AgeRangeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kAgeRangeNames.size(); ++i) {
    if (kAgeRangeNames[i] == name) return static_cast<AgeRangeType>(i);
  }
  return std::nullopt;
}

UIPrivacyController::Config UIPrivacyController::ConfigFromSettings(const Settings& settings) {
  Config config;
  // The default is passed by name, so an absent setting converts back to the default and logs no
  // warning.
  const std::string name = settings.GetString("privacy.debugAgeRangeType",
                                              AgeRangeName(config.debugAgeRangeType));
  if (const std::optional<AgeRangeType> range = AgeRangeFromName(name)) {
    config.debugAgeRangeType = *range;
  } else {
    Debug::LogWarning("privacy.debugAgeRangeType: no age range named '" + name + "'.");
  }
  return config;
}

UIPrivacyController::UIPrivacyController(Config config)
    : SingletonComponent({.duplicate = SingletonRules::DuplicateRule::KeepUnregistered}),
      _debugAgeRangeType(config.debugAgeRangeType) {}

void UIPrivacyController::Awake() {
  if (const SaveGameController* saves = SaveGameController::Instance) {
    _ageRangeType = saves->SaveGameData().AgeRangeType;
  }
  const GameController::BuildType build = CurrentBuild();
  if (build == GameController::BuildType::DebugBuild ||
      build == GameController::BuildType::QABuild) {
    _ageRangeType = _debugAgeRangeType;
  }
}

}  // namespace hs
