#pragma once
// The chain of missions: exactly one is current; its counter advances with the run's score;
// when it reaches its target the next mission becomes current and the completed one waits in
// the mission panel for its reward.
//
// State lives in two places kept equal: the catalogue entries' CurrentCounter (shared with the
// HUD and the panel) and the save record's MissionCounterArray; the current mission is mirrored
// in the record's CurrentMissionType. Every accepted change saves the record.
//
// RULES
//  - At most one mission completes per run: after a completion nothing is counted until the
//    flag MissionCompleteDuringGameplay is cleared (the HUD does so at run start).
//  - Counting only ever touches the current mission, and never one after LastMissionType.
//  - The chain only moves forward, one step per completion, and only onto a mission that has
//    a catalogue entry; without a next entry it stays where it is.
//  - A stored counter above its target is cut down to the target (and saved) the next time the
//    mission is tested for completion.
//  - Counter sums saturate at the int range instead of wrapping.
//  - All missions are complete once the current mission lies after LastMissionType, or it is
//    LastMissionType with its counter at its target.
//
// The mission set-up (LastMissionType, the reset group and the score group) is taken from the
// mission catalogue (AssetController) when the controller is created. Singleton: a duplicate
// destroys its own object; the controller is not kept across scene loads.

#include <cstdint>
#include <span>
#include <vector>

#include "host/core/interface_handle.hpp"
#include "host/core/singleton_component.hpp"
#include "progression/mission_data.hpp"
#include "progression/mission_type.hpp"
#include "progression/progression_views.hpp"

namespace hs {

class MissionAsset;

class MissionController : public SingletonComponent<MissionController> {
 public:
  // The HUD line told after a counter moved (set with the scene; none: nothing is told).
  void SetMissionInfoView(InterfaceHandle<IMissionInfoView> view) { _missionInfoView = view; }
  using MissionType = hs::MissionType;
  enum class MissionCounterType : std::uint8_t {
    AddToCounter = 0,  // add the amount to the counter
    SetToCounter = 1,  // replace the counter by the amount
  };

  MissionController();

  void Awake() override;
  // First frame: the current mission from the save record, counters from the record, and a
  // completed current mission advances the chain.
  void Start() override;

  // Advances one mission's counter when it is the live current mission (RULES); after an
  // accepted change the HUD (the screen controller's game screen) rewrites and flashes its
  // mission line.
  void UpdateMissionCounter(MissionType missionType, int amount, MissionCounterType counterType);
  // UpdateMissionCounter for each listed mission, in order.
  void UpdateMissionGroupCounter(std::span<const MissionType> missionTypes, int amount,
                                 MissionCounterType counterType);
  // Run start: restarts the current mission's counter when it is in the reset group, except a
  // completed LastMissionType, which keeps its full counter.
  void ResetCurrentMissionCheckOnGameplay();
  // True when a mission before the current one has not been claimed.
  bool IsMissionUnclaimed() const;
  // Every counter and claim to 0, Mission1 current.
  void ResetAllMissionsAndStartAtFirstMission();
  void ResetAllMissions();
  void SetMission(MissionType missionType);
  // The current mission's counter to 0.
  void ResetCurrentMission();
  void SetToNextMission();
  // SetToNextMission then ResetCurrentMission, when the catalogue has the next entry.
  void SetToNextMissionAndResetMission();
  // Counter >= target; a counter above the target is cut to it and saved first.
  bool CurrentMissionDone(MissionType missionType);
  // Catalogue counters := the record's counters.
  void UpdateAllMissionCounters();
  void ResetMissionCompleteDuringGameplay() { _missionCompleteDuringGameplay = false; }
  // For the HUD and the game-over screen, which clear the flag directly.
  void SetMissionCompleteDuringGameplay(bool value) { _missionCompleteDuringGameplay = value; }

  // True when nothing is counted any more (see RULES).
  bool AllMissionsComplete() const;

  MissionType LastMissionType() const { return _lastMissionType; }
  MissionType CurrentMissionType() const { return _currentMissionType; }
  // The catalogue entry of the current mission; null before the first frame and without a
  // mission catalogue.
  const MissionData* CurrentMissionData() const { return _currentMissionData; }
  bool MissionCompleteDuringGameplay() const { return _missionCompleteDuringGameplay; }
  const std::vector<MissionType>& ResetMissionGroupOnGameplayList() const {
    return _resetMissionGroupOnGameplayList;
  }
  const std::vector<MissionType>& ScoreMissionTypeGroupList() const {
    return _scoreMissionTypeGroupList;
  }

 private:
  InterfaceHandle<IMissionInfoView> _missionInfoView;
  MissionAsset* Catalogue() const;
  MissionData* Entry(MissionType missionType) const;
  void RefreshCurrentMissionData();
  void KeepCurrentMissionInCatalogue();

  MissionType _lastMissionType = MissionType::Mission1;
  MissionType _currentMissionType = MissionType::Mission1;
  MissionData* _currentMissionData = nullptr;
  bool _missionCompleteDuringGameplay = false;
  std::vector<MissionType> _resetMissionGroupOnGameplayList;
  std::vector<MissionType> _scoreMissionTypeGroupList;
};

}  // namespace hs
