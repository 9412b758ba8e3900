#pragma once
// Loads the designer data of assets/data/ (format: assets/data/README.md) into the three
// catalogues: missions.json -> MissionAsset, shop.json -> ShopItemAsset, audio.json -> AudioAsset.
//
// Designer files are checked strictly, so a typo shows up at start instead of as a missing
// mission later: unknown members, missing required members, wrong types, unknown keys, and
// missing entries are errors, each naming the file and the entry ("missions.json: Mission7:
// MaxCounter must be an integer >= 1"). A catalogue with any error is not used.

#include <string>
#include <string_view>
#include <vector>

#include "progression/audio_asset.hpp"
#include "progression/mission_asset.hpp"
#include "progression/shop_item_asset.hpp"
#include "util/result.hpp"

namespace hs {

class AssetCatalogue {
 public:
  static constexpr std::string_view kMissionFile = "missions.json";
  static constexpr std::string_view kShopFile = "shop.json";
  static constexpr std::string_view kAudioFile = "audio.json";

  // Parsers of one file's text; `fileName` labels the errors.
  static Result<MissionAsset> ParseMissions(std::string_view text,
                                            std::string_view fileName = kMissionFile);
  static Result<ShopItemAsset> ParseShopItems(std::string_view text,
                                              std::string_view fileName = kShopFile);
  static Result<AudioAsset> ParseAudio(std::string_view text,
                                       std::string_view fileName = kAudioFile);

  // Reads and parses the three files of `dataFolder` (a path such as ".../assets/data"). All
  // errors of all three files are joined into one message, one per line.
  static Result<AssetCatalogue> LoadFolder(const std::string& dataFolder);

  MissionAsset Missions;
  ShopItemAsset ShopItems;
  AudioAsset Audio;
};

}  // namespace hs
