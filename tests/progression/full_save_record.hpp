#pragma once
// A save record with everything in use: ten run scores, forty used promotions, every shop item
// owned, every mission counted and claimed, numbers of every width. The benchmarks save it, and
// the tests pin its file text.

#include <cstddef>

#include "progression/save_game_data.hpp"

namespace hs::test {

inline void FillFullRecord(SaveGameData& data) {
  data.Score = 1234;
  data.HighScore = 987654;
  data.GamePlayCounter = 4321;
  data.GameOverScoreList.clear();
  for (int i = 0; i < 10; ++i) data.GameOverScoreList.push_back(1000 - i * 37);
  data.AlphaModifier = 0.137f;
  data.BackgroundMusicVolume = 0.3f;
  data.SoundEffectsEnabled = false;
  data.CrossPromotionUsedPidList.clear();
  for (int i = 0; i < 40; ++i) data.CrossPromotionUsedPidList.push_back(100000 + i);
  data.AgeRangeType = AgeRangeType::EighteenAndOlder;
  data.UIRateGameEnabled = false;
  data.UIRateGameNextShowTime = 638400000000000000;
  data.Coin = 2147480000;
  data.CurrentEquippedShopItem = 49;
  data.OwnShopItemArray.fill(true);
  for (std::size_t i = 0; i < SaveGameData::kArrayLength; ++i) {
    data.MissionCounterArray[i] = 100000 + static_cast<int>(i);
    data.MissionClaimedCounterArray[i] = 1;
  }
  data.MissionCounterArray[3] = 7;
  data.CurrentMissionType = MissionType::Mission50;
  data.AdsDelayCounter = 3;
  data.AdsTemporarilyDisabled = true;
  data.AdsTemporarilyDisabledTimeLeft = "12/31/2026 11:59:58 PM";
}

}  // namespace hs::test
