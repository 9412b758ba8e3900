#pragma once
// The mission catalogue and the designer's mission set-up, loaded from assets/data/missions.json
// by AssetCatalogue. The mission controller takes LastMissionType and both groups from here.
//
// Invariants after a successful load: entries exist for Mission1 up to LastMissionType without a
// gap, and for every mission of both groups; spare entries may follow LastMissionType (the chain
// moves onto the first spare when the last mission completes, and shows "Missions Complete!").

#include <map>
#include <vector>

#include "progression/mission_data.hpp"
#include "progression/mission_type.hpp"

namespace hs {

class MissionAsset {
 public:
  // Entries keep their address for the catalogue's life (a std::map never moves its nodes).
  std::map<MissionType, MissionData> MissionDictionary;
  MissionType LastMissionType = MissionType::Mission1;
  // Missions whose counter restarts at each run start, in designer order.
  std::vector<MissionType> ResetMissionGroupOnGameplayList;
  // Missions fed with the run's score, in designer order.
  std::vector<MissionType> ScoreMissionTypeGroupList;

  bool Has(MissionType type) const { return MissionDictionary.contains(type); }
  // Null when the catalogue has no entry for `type` (a lookup failure the caller must handle).
  MissionData* Find(MissionType type);
  const MissionData* Find(MissionType type) const;
};

}  // namespace hs
