/*
 * Moves a chain of missions forward while keeping each counter in step between its catalogue entry
 * and the save record. Awake copies the set-up from the catalogue and Start then takes over the
 * saved mission and counters, so both must precede any counting. After that UpdateMissionCounter
 * is the path for progress: it filters the call, changes both copies, saves, tests for completion,
 * may step the chain and then tells the HUD. Without a save controller or a catalogue the methods
 * skip the half they cannot reach.
 */
#include "progression/mission_controller.hpp"

#include <optional>
#include <string>

#include "diagnostics/debug.hpp"
#include "progression/asset_controller.hpp"
#include "progression/mission_asset.hpp"
#include "progression/save_game_controller.hpp"
#include "util/saturating_int.hpp"

namespace hs {

namespace {

SaveGameData* Record() {
  SaveGameController* save = SaveGameController::Instance;
  return save != nullptr ? &save->SaveGameData() : nullptr;
}

void Save() {
  if (SaveGameController* save = SaveGameController::Instance) save->SaveGame();
}

// Bounded by the enum, not by the catalogue: Mission50 has index 49, so index 50 gives null.
std::optional<MissionType> Next(MissionType type) {
  return MissionTypeFromIndex(static_cast<long long>(ToIndex(type)) + 1);
}

}  // namespace

MissionController::MissionController()
    : SingletonComponent({.persistence = SingletonRules::Persistence::SceneOnly}) {}

void MissionController::Awake() {
  const MissionAsset* catalogue = Catalogue();
  if (catalogue == nullptr) {
    Debug::LogError("MissionController: there is no mission catalogue; missions are off.");
    return;
  }
  // Without a catalogue this is not reached: the limit stays Mission1 and both lists stay empty.
  _lastMissionType = catalogue->LastMissionType;
  _resetMissionGroupOnGameplayList = catalogue->ResetMissionGroupOnGameplayList;
  _scoreMissionTypeGroupList = catalogue->ScoreMissionTypeGroupList;
}

void MissionController::Start() {
  if (const SaveGameData* record = Record()) _currentMissionType = record->CurrentMissionType;
  KeepCurrentMissionInCatalogue();
  UpdateAllMissionCounters();
  // Takes at most one step: a saved counter of 40 with a target of 40 makes the following mission
  // current with its counter at 0.
  if (CurrentMissionDone(_currentMissionType)) SetToNextMissionAndResetMission();
  RefreshCurrentMissionData();
}

void MissionController::UpdateMissionCounter(MissionType missionType, int amount,
                                             MissionCounterType counterType) {
  if (missionType != _currentMissionType || missionType > _lastMissionType ||
      _missionCompleteDuringGameplay) {
    return;
  }
  MissionData* entry = Entry(missionType);
  SaveGameData* record = Record();
  if (entry == nullptr || record == nullptr) return;
  // A full counter is left alone. This matters when the chain has no next entry and stays on a
  // completed mission: further score would otherwise save and flash the HUD line again.
  if (entry->CurrentCounter >= entry->MaxCounter) return;

  int& stored = record->MissionCounterArray[static_cast<std::size_t>(ToIndex(missionType))];
  if (counterType == MissionCounterType::SetToCounter) {
    entry->CurrentCounter = amount;
    stored = amount;
  } else {
    // With 90 counted, a target of 100 and an amount of 25, both copies become 115;
    // CurrentMissionDone then cuts them to 100 and reports completion.
    entry->CurrentCounter = SaturatingInt::Add(entry->CurrentCounter, amount);
    stored = SaturatingInt::Add(stored, amount);
  }
  Save();

  if (CurrentMissionDone(missionType)) {
    SetToNextMissionAndResetMission();
    _missionCompleteDuringGameplay = true;
  }
  // Must come before the HUD calls, since the chain may have moved and CurrentMissionData() would
  // still give the completed mission.
  RefreshCurrentMissionData();
  if (IMissionInfoView* hud = _missionInfoView.Get()) {
    hud->UpdateMissionInfo();
    hud->FlairMissionInfo();
  }
}

void MissionController::UpdateMissionGroupCounter(std::span<const MissionType> missionTypes,
                                                  int amount, MissionCounterType counterType) {
  // The list can name neighbours: if Mission3 completes here, Mission4 later in the same list is
  // now current, yet the flag set by that completion keeps the same amount from counting for it
  // too.
  for (const MissionType type : missionTypes) UpdateMissionCounter(type, amount, counterType);
}

void MissionController::ResetCurrentMissionCheckOnGameplay() {
  for (const MissionType type : _resetMissionGroupOnGameplayList) {
    if (type != _currentMissionType) continue;
    const MissionData* entry = Entry(type);
    // Equality is enough because CurrentMissionDone cuts an overshooting counter to its target.
    const bool lastMissionComplete =
        type == _lastMissionType && entry != nullptr && entry->CurrentCounter == entry->MaxCounter;
    if (!lastMissionComplete) ResetCurrentMission();
  }
}

bool MissionController::IsMissionUnclaimed() const {
  const SaveGameData* record = Record();
  if (record == nullptr) return false;
  // Stops short of the current mission: with Mission4 current, index 3, slots 0 to 2 are examined.
  // A slot of 0 means unclaimed.
  for (int i = 0; i < ToIndex(_currentMissionType); ++i) {
    if (record->MissionClaimedCounterArray[static_cast<std::size_t>(i)] == 0) return true;
  }
  return false;
}

void MissionController::ResetAllMissionsAndStartAtFirstMission() {
  ResetAllMissions();
  SetMission(MissionType::Mission1);
  _currentMissionData = Entry(MissionType::Mission1);
}

void MissionController::ResetAllMissions() {
  if (MissionAsset* catalogue = Catalogue()) {
    for (auto& [type, entry] : catalogue->MissionDictionary) entry.CurrentCounter = 0;
  }
  if (SaveGameData* record = Record()) {
    record->MissionCounterArray.fill(0);
    record->MissionClaimedCounterArray.fill(0);
  }
  Save();
}

void MissionController::SetMission(MissionType missionType) {
  _currentMissionType = missionType;
  if (SaveGameData* record = Record()) record->CurrentMissionType = missionType;
  Save();
}

void MissionController::ResetCurrentMission() {
  if (MissionData* entry = Entry(_currentMissionType)) entry->CurrentCounter = 0;
  if (SaveGameData* record = Record()) {
    record->MissionCounterArray[static_cast<std::size_t>(ToIndex(_currentMissionType))] = 0;
  }
  Save();
}

// Leaves the new mission's counter as it is and does not look at the catalogue;
// SetToNextMissionAndResetMission covers both.
void MissionController::SetToNextMission() {
  const std::optional<MissionType> next = Next(_currentMissionType);
  if (!next) return;  // Mission50 is the end of the chain
  _currentMissionType = *next;
  if (SaveGameData* record = Record()) record->CurrentMissionType = _currentMissionType;
  Save();
}

void MissionController::SetToNextMissionAndResetMission() {
  const std::optional<MissionType> next = Next(_currentMissionType);
  if (!next || Entry(*next) == nullptr) return;
  // The order matters: ResetCurrentMission acts on whatever is current, so calling it first would
  // clear the completed mission's counter and leave the new one untouched.
  SetToNextMission();
  ResetCurrentMission();
}

bool MissionController::CurrentMissionDone(MissionType missionType) {
  MissionData* entry = Entry(missionType);
  SaveGameData* record = Record();
  if (entry == nullptr || record == nullptr) return false;
  // The record's counter decides, not the catalogue's; a stored 0 against a target of 0 is already
  // done.
  int& stored = record->MissionCounterArray[static_cast<std::size_t>(ToIndex(missionType))];
  const int counter = stored;
  const int target = entry->MaxCounter;
  if (counter > target) {
    entry->CurrentCounter = target;
    stored = target;
    Save();
  }
  return counter >= target;
}

void MissionController::UpdateAllMissionCounters() {
  MissionAsset* catalogue = Catalogue();
  const SaveGameData* record = Record();
  if (catalogue == nullptr || record == nullptr) return;
  for (auto& [type, entry] : catalogue->MissionDictionary) {
    entry.CurrentCounter = record->MissionCounterArray[static_cast<std::size_t>(ToIndex(type))];
  }
}

bool MissionController::AllMissionsComplete() const {
  if (_currentMissionType > _lastMissionType) return true;
  const MissionData* entry = Entry(_currentMissionType);
  return _currentMissionType == _lastMissionType && entry != nullptr &&
         entry->CurrentCounter >= entry->MaxCounter;
}

MissionAsset* MissionController::Catalogue() const {
  AssetController* assets = AssetController::Instance;
  return assets != nullptr ? &assets->MissionAsset() : nullptr;
}

MissionData* MissionController::Entry(MissionType missionType) const {
  MissionAsset* catalogue = Catalogue();
  return catalogue != nullptr ? catalogue->Find(missionType) : nullptr;
}

void MissionController::RefreshCurrentMissionData() {
  _currentMissionData = Entry(_currentMissionType);
}

// A record can name a mission beyond the catalogue (an older catalogue, an edited file); the
// chain then stands on the catalogue's last entry, which is past every mission in use, so the
// player sees every mission complete rather than a missing one. Saved with the next change.
void MissionController::KeepCurrentMissionInCatalogue() {
  const MissionAsset* catalogue = Catalogue();
  if (catalogue == nullptr || catalogue->MissionDictionary.empty() ||
      catalogue->Has(_currentMissionType)) {
    return;
  }
  const MissionType last = catalogue->MissionDictionary.rbegin()->first;
  const MissionType first = catalogue->MissionDictionary.begin()->first;
  // Beyond the end goes to the last entry, for example Mission41 to Mission30 in a catalogue of
  // 30; a missing entry before the end goes back to the first.
  const MissionType kept = _currentMissionType > last ? last : first;
  Debug::LogWarning("MissionController: the saved mission " +
                    MissionTypeName(_currentMissionType) +
                    " is not in the catalogue; continuing at " + MissionTypeName(kept) + ".");
  _currentMissionType = kept;
  if (SaveGameData* record = Record()) record->CurrentMissionType = kept;
}

}  // namespace hs
