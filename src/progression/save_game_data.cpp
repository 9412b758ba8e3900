#include "progression/save_game_data.hpp"

#include "progression/mission_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "progression/shop_look.hpp"

namespace hs {

void SaveGameData::ResetGame() {
  Score = 0;
  HighScore = 0;
  GamePlayCounter = 0;
  GameOverScoreList = {};
  AlphaModifier = 0.0f;
  BackgroundMusicEnabled = true;
  SoundEffectsEnabled = true;
  BackgroundMusicVolume = kDefaultVolume;
  SoundEffectsVolume = kDefaultVolume;
  VibrateEnabled = true;
  TutorialEnabled = true;
  CrossPromotionUsedPidList = {};
  AgeRangeType = hs::AgeRangeType::None;
  Coin = 0;
  CurrentEquippedShopItem = 0;
  OwnShopItemArray = NewOwnShopItemArray();
  CurrentMissionType = MissionType::Mission1;
  MissionCounterArray.fill(0);
  MissionClaimedCounterArray.fill(0);
  // The mission controller works on the controller's record, so only that record resets it
  // (zeroes the catalogue's counters, makes Mission1 current, saves).
  const bool isTheGamesRecord = SaveGameController::Instance != nullptr &&
                                &SaveGameController::Instance->SaveGameData() == this;
  if (isTheGamesRecord && MissionController::Instance != nullptr) {
    MissionController::Instance->ResetAllMissionsAndStartAtFirstMission();
  }
  AdsTemporarilyDisabled = false;
  AdsTemporarilyDisabledTimeLeft = kDefaultAdsTemporarilyDisabledTimeLeft;
  // Item 0's hair colour back on the character (and the shop's preview) at once.
  if (isTheGamesRecord) {
    if (IShopLook* shop = IShopLook::Current()) shop->EquipShopItem();
  }
}

}  // namespace hs
