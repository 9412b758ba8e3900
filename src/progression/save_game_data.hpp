#pragma once
// The one persisted record: everything that outlives a run. Its members, in this order, are the
// members of the save file "GameData.dat" (save_game_codec.hpp writes and reads it); each key is
// exactly the member's name, enumerations are written as their integer values, and
// HashOfContents is always last. Other parts change the members in place and then call
// SaveGameController::SaveGame() when the change is to persist.
//
// Invariants (kept by the loader's normalising step as well): the three fixed arrays have
// exactly 50 elements, CurrentMissionType and CurrentEquippedShopItem are in 0..49, both volumes
// are in 0..1 and every float is finite, UIRateGameNextShowTime is in 0..DateTime::MaxTicks.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "progression/age_range_type.hpp"
#include "progression/mission_type.hpp"
#include "progression/shop_item_type.hpp"

namespace hs {

class SaveGameData {
 public:
  static constexpr int kArrayLength = 50;  // one element per MissionType / ShopItemType
  static constexpr float kDefaultVolume = 0.75f;
  static constexpr const char* kDefaultAdsTemporarilyDisabledTimeLeft = "03/27/2001 04:13:10 PM";

  // Application version at the last save; empty ("unset") in a new record.
  std::string Version;
  int Score = 0;
  int HighScore = 0;
  // Times the main menu has been displayed.
  int GamePlayCounter = 0;
  // The last 10 run scores, newest first.
  std::vector<int> GameOverScoreList;
  // Difficulty fairness modifier.
  float AlphaModifier = 0.0f;
  bool BackgroundMusicEnabled = true;
  bool SoundEffectsEnabled = true;
  float BackgroundMusicVolume = kDefaultVolume;  // slider value 0..1
  float SoundEffectsVolume = kDefaultVolume;     // slider value 0..1
  bool VibrateEnabled = true;
  bool TutorialEnabled = true;
  // Identifiers of cross-promoted games already used.
  std::vector<int> CrossPromotionUsedPidList;
  hs::AgeRangeType AgeRangeType = hs::AgeRangeType::None;
  // The rate-the-game prompt may still be shown; set true at load after a version change.
  bool UIRateGameEnabled = true;
  // Local-clock ticks (100 ns since 0001-01-01 00:00) before which the rate prompt stays hidden.
  std::int64_t UIRateGameNextShowTime = 0;
  // The coin wallet.
  int Coin = 0;
  // Index 0..49 of the equipped shop item.
  int CurrentEquippedShopItem = 0;
  // Ownership per shop item; a new record owns item 0 only.
  std::array<bool, kArrayLength> OwnShopItemArray = NewOwnShopItemArray();
  MissionType CurrentMissionType = MissionType::Mission1;
  // Counter per mission, indexed by MissionType.
  std::array<int, kArrayLength> MissionCounterArray{};
  // 1 once the mission's reward has been claimed, else 0.
  std::array<int, kArrayLength> MissionClaimedCounterArray{};
  // Game-overs still to pass before interstitial advertisements may be shown.
  int AdsDelayCounter = 1;
  // Advertisements suspended as a rewarded-video reward.
  bool AdsTemporarilyDisabled = false;
  // Local time the suspension began, pattern "MM/dd/yyyy hh:mm:ss tt".
  std::string AdsTemporarilyDisabledTimeLeft = kDefaultAdsTemporarilyDisabledTimeLeft;
  // 64 lower-case hexadecimal digits: SHA-256 of the file text up to and including the key of
  // this member. Empty ("unset") in a new record.
  std::string HashOfContents;

  // Back to the reset values: every member as in a new record except Version, UIRateGameEnabled,
  // UIRateGameNextShowTime, AdsDelayCounter and HashOfContents, which stay. Then resets the
  // missions through the mission controller (for the save controller's own record) and
  // re-applies item 0's look through the shop, when those exist. Writes nothing itself; the
  // caller saves (the mission controller's reset saves on its own).
  void ResetGame();
  // Called by the world when a run starts; changes nothing.
  void NewGameReset() {}

  static std::array<bool, kArrayLength> NewOwnShopItemArray() {
    std::array<bool, kArrayLength> owned{};
    owned[0] = true;
    return owned;
  }

  bool operator==(const SaveGameData&) const = default;
};

}  // namespace hs
