#pragma once
// One entry of the mission catalogue (assets/data/missions.json). Catalogue entries are shared
// and mutable: the mission controller writes CurrentCounter, the HUD and mission panel read it.

#include <string>

namespace hs {

struct MissionData {
  enum class MissionRewardType { Coin = 0, Custom = 1 };

  int CurrentCounter = 0;  // live counter, mirrored from SaveGameData::MissionCounterArray
  int MaxCounter = 0;      // target; done when the counter reaches it
  std::string Content;     // description shown on the HUD and in the panel
  MissionRewardType RewardType = MissionRewardType::Coin;
  int RewardAmount = 0;  // coins paid when claimed (Coin rewards)
};

}  // namespace hs
