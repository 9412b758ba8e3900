#pragma once
// A game scene reduced to the progression controllers: the save controller over memory
// storage, the asset controller with a mission catalogue made in code, the mission controller
// and the game controller, created in the game's order on a headless loop.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "progression/asset_catalogue.hpp"
#include "progression/asset_controller.hpp"
#include "progression/game_controller.hpp"
#include "progression/mission_controller.hpp"
#include "progression/save_game_codec.hpp"
#include "progression/save_game_controller.hpp"

namespace hs::test {

// Missions Mission1.. with the given targets, the first `inUse` of them in both groups and the
// last of those as LastMissionType; the rest are spare entries after it.
inline MissionAsset MakeMissions(const std::vector<int>& targets, int inUse) {
  MissionAsset missions;
  for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
    const MissionType type = *MissionTypeFromIndex(i);
    MissionData& entry = missions.MissionDictionary[type];
    entry.MaxCounter = targets[static_cast<std::size_t>(i)];
    entry.Content = "Score " + std::to_string(entry.MaxCounter) + " points in one run";
    entry.RewardAmount = 10 + 5 * i;
    if (i < inUse) {
      missions.ResetMissionGroupOnGameplayList.push_back(type);
      missions.ScoreMissionTypeGroupList.push_back(type);
    }
  }
  missions.LastMissionType = *MissionTypeFromIndex(inUse - 1);
  return missions;
}

// Shop items ShopItem1..ShopItem50: item i costs 25 x i coins and has the hair colour
// (i / 49, 1 - i / 49, 0.5, 1), so every item's colour differs.
inline ShopItemAsset MakeShopItems() {
  ShopItemAsset shop;
  for (int i = 0; i < kShopItemCount; ++i) {
    ShopItemData& item = shop.ShopItemDictionary[*ShopItemTypeFromIndex(i)];
    item.Title = "Colour " + std::to_string(i + 1);
    item.Sprite = "hair_swatch_" + std::to_string(i + 1);
    item.Price = 25 * i;
    const float t = static_cast<float>(i) / 49.0f;
    item.HairColor = {t, 1.0f - t, 0.5f, 1.0f};
  }
  return shop;
}

// One process start over a storage that outlives it.
class ProgressionLaunch {
 public:
  ProgressionLaunch(Storage& storage, const Crypto& crypto, MissionAsset missions,
                    GameController::Services services = {}, GameController::Config config = {},
                    ShopItemAsset shop = {}) {
    Engine& engine = _runner.GetEngine();
    save = &engine.CreateObject("SaveGameController")
                .AddComponent<SaveGameController>(storage, crypto, "1.0.0");
    AssetCatalogue catalogue;
    catalogue.Missions = std::move(missions);
    catalogue.ShopItems = std::move(shop);
    assets =
        &engine.CreateObject("AssetController").AddComponent<AssetController>(std::move(catalogue));
    missionController = &engine.CreateObject("MissionController").AddComponent<MissionController>();
    game = &engine.CreateObject("GameController")
                .AddComponent<GameController>(services, std::move(config));
  }

  // Runs the first frame (every controller's Start) or any later one.
  void Step() { _runner.Step(); }
  void RunFrames(int frames) { _runner.RunFrames(frames); }
  Engine& GetEngine() { return _runner.GetEngine(); }
  SaveGameData& Data() { return save->SaveGameData(); }
  MissionData& Entry(MissionType type) { return *assets->MissionAsset().Find(type); }
  int StoredCounter(MissionType type) {
    return Data().MissionCounterArray[static_cast<std::size_t>(ToIndex(type))];
  }

  SaveGameController* save = nullptr;
  AssetController* assets = nullptr;
  MissionController* missionController = nullptr;
  GameController* game = nullptr;

 private:
  HeadlessRunner _runner;
};

class ProgressionTest : public ::testing::Test {
 protected:
  MemoryStorage storage;
  OpenSslCrypto crypto;
  std::unique_ptr<ProgressionLaunch> launch;

  // A new process start; the previous one ends first.
  ProgressionLaunch& Launch(MissionAsset missions, GameController::Services services = {},
                            GameController::Config config = {}, ShopItemAsset shop = {}) {
    launch.reset();
    launch = std::make_unique<ProgressionLaunch>(storage, crypto, std::move(missions), services,
                                                 std::move(config), std::move(shop));
    return *launch;
  }
  // The record as the save file holds it now.
  SaveGameData SavedRecord() const {
    const auto text = storage.File(std::string(SaveGameController::kFileName));
    EXPECT_TRUE(text.has_value()) << "no save file";
    auto parsed = SaveGameCodec::ParseText(text.value_or(""));
    EXPECT_TRUE(parsed) << parsed.Message();
    return parsed ? parsed.Value().record : SaveGameData{};
  }
};

}  // namespace hs::test
