/*
 * Runs the in-run HUD and the offer button that goes with it. Display resets the per-run state
 * after starting the world and then writes the mission line; UpdateMissionInfo rewrites that line
 * from the mission controller's state, and FlairMissionInfo animates it. Both choose their branch
 * by the same flag, set when a mission completes during play and cleared by Display. Apart from
 * that, Update drives the suspension clock, which reads and ends the suspension held in the save
 * data. Controllers are reached through their Instance pointers, which are tested because they may
 * be null.
 */
#include "screens/ui_game.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "audio/audio_controller.hpp"
#include "host/services/local_clock.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/ui/text.hpp"
#include "host/motion/tweens.hpp"
#include "host/ui/ui_tweens.hpp"
#include "marketing/analytics_controller.hpp"
#include "marketing/analytics_events.hpp"
#include "progression/asset_controller.hpp"
#include "progression/game_controller.hpp"
#include "progression/mission_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "screens/ui_game_continue.hpp"
#include "util/color_extension.hpp"
#include "util/date_time.hpp"
#include "world/world_controller.hpp"

namespace hs {

namespace {

constexpr float kCounterFlashIn = 0.01f;    // seconds
constexpr float kCounterFlashHold = 0.1f;   // seconds
constexpr float kCounterFlashOut = 0.4f;    // seconds
constexpr float kCompleteFlashHold = 1.0f;  // seconds
constexpr float kCompleteFlashOut = 1.5f;   // seconds
constexpr float kCompletePunchTime = 2.5f;  // seconds
constexpr Vector3 kCompletePunch{0.1f, 0.1f, 0.1f};

// Gives null when there is no asset controller, so callers must test the result before reading the
// entry.
const MissionData* CatalogueEntry(MissionType type) {
  const AssetController* assets = AssetController::Instance;
  return assets != nullptr ? assets->MissionAsset().Find(type) : nullptr;
}

}  // namespace

UIGame::UIGame() : UIGame(Config{}) {}
UIGame::UIGame(Config config) : _config(std::move(config)) {
  _counterBuffer.reserve(16);
}

void UIGame::Awake() {
  UIScreen::Awake();
  // The label colours are read once here, before a flash can change them, because every flash
  // fades back to these values. Reading them later could pick up a half-faded flash colour as the
  // source. An absent label keeps the white default.
  if (const Text* counter = _config.missionCurrentCounterText.Get()) {
    _missionCurrentCounterTextSourceColor = counter->GetColor();
  }
  if (const Text* complete = _config.missionCompleteText.Get()) {
    _missionCompleteTextSourceColor = complete->GetColor();
  }
  if (_config.displayRewardVasedVideoAdType ==
      DisplayRewardVasedVideoAdType::AdsTemporarilyDisabled) {
    // Only the configured kind of offer may show. The suspension offer also stays hidden if the
    // save data says a suspension is already running; with no save controller it counts as not
    // suspended.
    SetOfferButtonShown(_config.currencyOfferButton, false);
    const SaveGameController* saves = SaveGameController::Instance;
    const bool suspended = saves != nullptr && saves->SaveGameData().AdsTemporarilyDisabled;
    SetOfferButtonShown(_config.suspensionOfferButton, !suspended);
  } else {
    SetOfferButtonShown(_config.currencyOfferButton, true);
    SetOfferButtonShown(_config.suspensionOfferButton, false);
  }
}

// ---------------------------------------------------------------------------------------------
// Screen contract

void UIGame::Display(bool displayUIBackground) {
  DisplayContract(displayUIBackground);
  if (GameController* game = GameController::Instance) game->IncrementGamePlayCounter();
  // TODO(wire): UITutorial::DisplayTutorial() offers the tutorial once the tutorial exists.
  if (WorldController* world = WorldController::Instance) {
    world->StartGame();
  } else {
    Debug::LogError("UIGame.Display: there is no world controller to start a run.");
  }
  if (UIController* controller = UIController::Instance) {
    if (hs::UIGameContinue* offer = controller->UIGameContinue()) offer->GameContinueReset();
  }
  SetOfferButtonShown(ConfiguredOfferButton(), false);
  // The remembered mission and the completion flag both belong to the previous run. They must be
  // cleared before UpdateMissionInfo below, or the new run would open with the old mission's text
  // and the complete label.
  _lineMissionType.reset();
  if (MissionController* missions = MissionController::Instance) {
    missions->SetMissionCompleteDuringGameplay(false);
  }
  UpdateMissionInfo();
  // TODO(wire): AdController::DisplayBanner() once the ad controller exists.
  // TODO(wire): cross-promotion: UIMarketingController's _updateCrossPromotionGame := true, then
  // UIMarketingController::HideCrossPromotion().
  if (AnalyticsController* analytics = AnalyticsController::Instance) {
    analytics->CustomEvent(AnalyticsEvent::kUIGame);
  }
}

void UIGame::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
  // TODO(wire): AdController::HideBanner() once the ad controller exists.
  if (_config.displayRewardVasedVideoAdType == DisplayRewardVasedVideoAdType::Currency) {
    SetOfferButtonShown(_config.currencyOfferButton, true);
  } else {
    // A suspension still running keeps its offer hidden here; RunSuspensionClock shows the button
    // again once the suspension has ended and the main menu is active.
    const SaveGameController* saves = SaveGameController::Instance;
    if (saves == nullptr || !saves->SaveGameData().AdsTemporarilyDisabled) {
      SetOfferButtonShown(_config.suspensionOfferButton, true);
    }
  }
}

const ObjectHandle& UIGame::ConfiguredOfferButton() const {
  return _config.displayRewardVasedVideoAdType == DisplayRewardVasedVideoAdType::Currency
             ? _config.currencyOfferButton
             : _config.suspensionOfferButton;
}

// An empty handle makes this a no-op, so callers need not check whether the scene has the button.
void UIGame::SetOfferButtonShown(const ObjectHandle& button, bool shown) const {
  if (SceneObject* object = button.Get()) object->SetActive(shown);
}

// ---------------------------------------------------------------------------------------------
// Mission line

void UIGame::UpdateMissionInfo() {
  const MissionController* missions = MissionController::Instance;
  Text* content = _config.missionContentText.Get();
  if (missions == nullptr) return;
  // Completion is tested first because the controller may already have moved to the next mission,
  // which the branches below would then describe. Without a remembered mission, the one before the
  // current is taken: index 3 gives 2, while index 0 is clamped to 0.
  if (missions->MissionCompleteDuringGameplay()) {
    // The mission that completed is the one the line showed as under way; completing it moved
    // the chain on (or, after the last catalogue entry, left it where it was).
    const MissionType completed = _lineMissionType.value_or(
        *MissionTypeFromIndex(std::max(0, ToIndex(missions->CurrentMissionType()) - 1)));
    const MissionData* entry = CatalogueEntry(completed);
    if (content != nullptr) {
      content->SetText(entry != nullptr ? std::string_view(entry->Content) : std::string_view());
    }
    ClearCounterLabels();
    ShowCompleteLabel(true);
    return;
  }
  // All missions count as done when the current type lies past the last one, or when the current
  // entry's counter has reached its target. The comparison also accepts a counter that overshot,
  // such as 12 of 10.
  const MissionData* current = missions->CurrentMissionData();
  if (missions->CurrentMissionType() > missions->LastMissionType() ||
      (current != nullptr && current->CurrentCounter >= current->MaxCounter)) {
    if (content != nullptr) content->SetText(kMissionsComplete);
    ClearCounterLabels();
  } else if (current != nullptr) {
    // Remembered only while the mission is under way, so that a later call with the completion
    // flag set can still name it after the controller has moved on.
    _lineMissionType = missions->CurrentMissionType();
    if (content != nullptr) content->SetText(current->Content);
    SetCounterLabels(current->CurrentCounter, current->MaxCounter);
  } else {
    // The mission catalogue is not read yet (before the mission controller's first frame).
    if (content != nullptr) content->SetText("");
    ClearCounterLabels();
  }
  // The completed branch returned earlier, so every path that gets here hides the label.
  ShowCompleteLabel(false);
}

// Formats into a stack buffer. std::to_chars writes no terminating null, so the text's length
// comes from the returned end pointer: a target of 25 becomes "/25" with length 3. Sixteen
// characters hold the slash and any 32-bit value, whose longest form has 11 characters.
void UIGame::SetCounterLabels(int current, int max) {
  char digits[16];
  if (Text* counter = _config.missionCurrentCounterText.Get()) {
    const auto end = std::to_chars(digits, digits + sizeof digits, current).ptr;
    counter->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  if (Text* target = _config.missionMaxCounterText.Get()) {
    digits[0] = '/';
    const auto end = std::to_chars(digits + 1, digits + sizeof digits, max).ptr;
    target->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
}

void UIGame::ClearCounterLabels() {
  if (Text* counter = _config.missionCurrentCounterText.Get()) counter->SetText("");
  if (Text* target = _config.missionMaxCounterText.Get()) target->SetText("");
}

void UIGame::ShowCompleteLabel(bool shown) const {
  if (Text* complete = _config.missionCompleteText.Get()) complete->Object().SetActive(shown);
}

// Flashes the counter for ordinary progress, or the complete label, with a punch and a sound, once
// the completion flag is set. A missing mission controller counts as ordinary progress. The flag
// must therefore be set before this is called for a completed mission.
void UIGame::FlairMissionInfo() {
  const MissionController* missions = MissionController::Instance;
  const Color flash = ColorExtension::HexToColor(kFlashColor);
  if (missions == nullptr || !missions->MissionCompleteDuringGameplay()) {
    Text* counter = _config.missionCurrentCounterText.Get();
    if (counter == nullptr) return;
    // A new flash replaces one still running, from the source colour.
    Tweens::Kill(*counter, true);
    // The steps run one after another: 0.01 s to the flash colour, 0.1 s held and 0.4 s back to
    // the source colour, 0.51 s in all.
    Tweens::Sequence(*counter)
        .Append(UITweens::Color(*counter, flash, kCounterFlashIn))
        .AppendInterval(kCounterFlashHold)
        .Append(UITweens::Color(*counter, _missionCurrentCounterTextSourceColor, kCounterFlashOut));
    return;
  }
  Text* complete = _config.missionCompleteText.Get();
  if (complete != nullptr) {
    // Completing a running punch first keeps the label's scale from drifting.
    Tweens::Kill(complete->Object(), true);
    Tweens::PunchScale(complete->Object(), kCompletePunch, kCompletePunchTime,
                       {.vibrato = 10, .elasticity = 0.0f});
    // The colour runs alongside the punch and ends almost with it: 0.01 + 1.0 + 1.5 = 2.51 s
    // against 2.5 s.
    Tweens::Sequence(*complete)
        .Append(UITweens::Color(*complete, flash, kCounterFlashIn))
        .AppendInterval(kCompleteFlashHold)
        .Append(UITweens::Color(*complete, _missionCompleteTextSourceColor, kCompleteFlashOut));
  }
  // Outside the label check, so the sound plays even in a scene without a complete label.
  if (AudioController* audio = AudioController::Instance) {
    audio->PlaySoundEffect(AudioController::SoundEffectType::MissionComplete);
  }
}

// ---------------------------------------------------------------------------------------------
// Suspension clock

void UIGame::Update() {
  if (_config.displayRewardVasedVideoAdType ==
      DisplayRewardVasedVideoAdType::AdsTemporarilyDisabled) {
    RunSuspensionClock();
  }
}

// Runs every frame. While not suspended it only brings the offer button back on the main menu;
// while suspended it keeps the button hidden and compares the stored start time with the local
// clock.
void UIGame::RunSuspensionClock() {
  SaveGameController* saves = SaveGameController::Instance;
  if (saves == nullptr) return;
  SceneObject* button = _config.suspensionOfferButton.Get();
  if (!saves->SaveGameData().AdsTemporarilyDisabled) {
    const UIController* controller = UIController::Instance;
    // The ActiveSelf test limits SetActive to real changes, although this runs each frame.
    if (controller != nullptr && controller->ActiveUI() == UIController::UIType::MainMenu &&
        button != nullptr && !button->ActiveSelf()) {
      button->SetActive(true);
    }
    return;
  }
  if (button != nullptr && button->ActiveSelf()) button->SetActive(false);
  // Without a clock the elapsed time is unknown, so the suspension stays in force and the button
  // stays hidden.
  if (_config.localClock == nullptr) return;
  const std::optional<DateTime> start =
      DateTime::ParseTimestampText(saves->SaveGameData().AdsTemporarilyDisabledTimeLeft);
  if (!start) {
    // EndSuspension clears the suspended flag, so the next frame takes the branch above. The log
    // flag is not reset, which limits the warning to one for the life of this object.
    if (!_unreadableSuspensionLogged) {
      Debug::LogWarning(
          "UIGame: the advertisement suspension's start time does not read as "
          "a time; the suspension ends now.");
      _unreadableSuspensionLogged = true;
    }
    EndSuspension();
    return;
  }
  const DateTime now = _config.localClock->Now().WholeSeconds();
  // The difference is in ticks. After 59 min 30 s it gives 59.5, which rounds to the even 60 and
  // ends the suspension; after 59 min 29 s it gives about 59.48, which rounds to 59 and does not.
  // A start time ahead of the clock gives a negative value, so the suspension goes on.
  const double minutes = static_cast<double>(now - *start) / DateTime::TicksPerMinute;
  // Rounded half to even, as the one-hour rule was tuned with.
  if (std::nearbyint(static_cast<float>(minutes)) >= kSuspensionMinutes) EndSuspension();
}

// Uses the save controller without a null test: RunSuspensionClock, its only caller, has already
// returned if there is none. The flag is cleared before saving so that the stored record has the
// change.
void UIGame::EndSuspension() {
  SaveGameController* saves = SaveGameController::Instance;
  saves->SaveGameData().AdsTemporarilyDisabled = false;
  saves->SaveGame();
}

}  // namespace hs
