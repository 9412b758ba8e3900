#pragma once
// The in-game HUD: the full screen shown while a run is played. Displaying it starts a run (play
// counted, tutorial offered, world started, the one continue re-armed, offer button hidden,
// mission flag cleared, mission line written, banner, cross-promotion, analytics, in that
// order). During the run it shows the current mission with a live counter and flashes it when
// the counter moves or the mission completes.
//
// MISSION LINE. A mission completed in this run: that mission's description (remembered while
// it was the one on the line, so the last catalogue entry reads right too), empty counters and
// the complete label. All missions done: "Missions Complete!", empty counters. Otherwise the
// current mission's description, its counter and "/" + its target in plain digits.
//
// SUSPENSION CLOCK (only for the AdsTemporarilyDisabled kind), every frame whatever screen is
// active: while advertisements are suspended the offer button stays hidden, and once the
// minutes since AdsTemporarilyDisabledTimeLeft, rounded half to even, reach 60 (so after 59.5
// minutes) the suspension ends and is saved. Both times are whole seconds of the local clock in
// the one fixed timestamp form ("MM/dd/yyyy hh:mm:ss tt"). A stored time that does not read as
// one ends the suspension, saves and logs once. Not suspended: the offer button is shown again
// while the main menu is active.

#include <optional>
#include <string>

#include "host/core/component_handle.hpp"
#include "host/core/object_handle.hpp"
#include "host/motion/tween_handle.hpp"
#include "progression/mission_type.hpp"
#include "progression/progression_views.hpp"
#include "ui/ui_screen.hpp"
#include "util/color.hpp"

namespace hs {

class LocalClock;
class RectTransform;
class Text;

class UIGame : public UIScreen, public IMissionInfoView {
 public:
  enum class DisplayRewardVasedVideoAdType : std::uint8_t {
    Currency = 0,
    AdsTemporarilyDisabled = 1
  };

  static constexpr const char* kMissionsComplete = "Missions Complete!";
  static constexpr const char* kDateFormat = "MM/dd/yyyy hh:mm:ss tt";
  static constexpr const char* kFlashColor = "#57FF6DFF";
  static constexpr int kSuspensionMinutes = 60;

  // Values set with the scene. Any label or button may be absent.
  struct Config {
    DisplayRewardVasedVideoAdType displayRewardVasedVideoAdType =
        DisplayRewardVasedVideoAdType::Currency;
    ObjectHandle currencyOfferButton;    // main-menu button: coins for a rewarded video
    ObjectHandle suspensionOfferButton;  // main-menu button: an hour without advertisements
    ComponentHandle<Text> missionContentText;
    ComponentHandle<Text> missionCurrentCounterText;
    ComponentHandle<Text> missionMaxCounterText;
    ComponentHandle<Text> missionCompleteText;
    const LocalClock* localClock = nullptr;  // the suspension clock; none: it does not run
  };

  UIGame();
  explicit UIGame(Config config);

  UIController::UIType Type() const override { return UIController::UIType::Game; }
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;

  void Awake() override;
  void Update() override;

  void UpdateMissionInfo() override;
  void FlairMissionInfo() override;

  const Config& GetConfig() const { return _config; }
  Color MissionCurrentCounterTextSourceColor() const {
    return _missionCurrentCounterTextSourceColor;
  }
  Color MissionCompleteTextSourceColor() const { return _missionCompleteTextSourceColor; }

 private:
  void SetOfferButtonShown(const ObjectHandle& button, bool shown) const;
  const ObjectHandle& ConfiguredOfferButton() const;
  void RunSuspensionClock();
  void EndSuspension();
  void SetCounterLabels(int current, int max);
  void ClearCounterLabels();
  void ShowCompleteLabel(bool shown) const;

  Config _config;
  Color _missionCurrentCounterTextSourceColor = Color::White();
  Color _missionCompleteTextSourceColor = Color::White();
  std::optional<MissionType> _lineMissionType;  // the mission last shown as under way this run
  bool _unreadableSuspensionLogged = false;
  std::string _counterBuffer;  // reused so a counter change allocates nothing once warm
};

}  // namespace hs
