#pragma once
// The privacy age gate's owner: the player's age range, which every part that advertises,
// promotes, tracks or prompts reads through AgeRange().
//
// RANGE. Loaded from the save record's AgeRangeType when the controller is created. In debug
// and QA builds (the build type the game was compiled as, never a setting) the saved range is
// set aside for the run and _debugAgeRangeType is used instead, so development is not held up
// by the gate; a publish build always uses the saved one. Without a save controller the range
// stays None, which holds back everything the range guards.
//
// Singleton: the first instance registers and survives scene loads; a later one is merely not
// registered (it does not destroy itself).

#include <optional>
#include <string_view>

#include "host/core/singleton_component.hpp"
#include "progression/age_range_type.hpp"

namespace hs {

class Settings;

class UIPrivacyController : public SingletonComponent<UIPrivacyController> {
 public:
  using AgeRangeType = hs::AgeRangeType;

  // Values set with the scene.
  struct Config {
    AgeRangeType debugAgeRangeType = AgeRangeType::EighteenAndOlder;  // debug and QA builds
  };

  // The scene values from the game's settings, each falling back to its default:
  //   privacy.debugAgeRangeType  "None" | "YoungerThanThirteen" | "ThirteenToSeventeen" |
  //                              "EighteenAndOlder" (read by debug and QA builds only)
  // An unknown name is logged.
  static Config ConfigFromSettings(const Settings& settings);
  static std::string_view AgeRangeName(AgeRangeType type);
  static std::optional<AgeRangeType> AgeRangeFromName(std::string_view name);

  UIPrivacyController() : UIPrivacyController(Config{}) {}
  explicit UIPrivacyController(Config config);

  void Awake() override;

  AgeRangeType AgeRange() const { return _ageRangeType; }
  // For a debug control; takes effect at the next creation of the controller.
  void SetDebugAgeRangeType(AgeRangeType type) { _debugAgeRangeType = type; }
  AgeRangeType DebugAgeRangeType() const { return _debugAgeRangeType; }

 private:
  AgeRangeType _ageRangeType = AgeRangeType::None;
  AgeRangeType _debugAgeRangeType;
};

}  // namespace hs
