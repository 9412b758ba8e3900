/*
 * Loads two scenes that each bring their own AssetController and checks that the first one stays
 * in charge: it survives the scene change, keeps its catalogue, and the newcomer is gone after a
 * frame.
 */
#include "progression/asset_controller.hpp"

#include <gtest/gtest.h>

#include "host/core/headless_runner.hpp"

namespace hs {
namespace {

TEST(AssetController, FirstOneServesTheCatalogueAcrossScenesAndADuplicateRemovesItself) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  engine.Scenes().RegisterScene("Loading", [](Engine& e) {
    AssetCatalogue catalogue;
    catalogue.Missions.MissionDictionary[MissionType::Mission1].MaxCounter = 5;
    e.CreateObject("AssetController").AddComponent<AssetController>(std::move(catalogue));
  });
  engine.Scenes().RegisterScene("Game", [](Engine& e) {
    AssetCatalogue other;
    // 99 against the 5 of the first scene tells which catalogue is being served.
    other.Missions.MissionDictionary[MissionType::Mission1].MaxCounter = 99;
    e.CreateObject("AssetController").AddComponent<AssetController>(std::move(other));
  });
  engine.Scenes().LoadScene("Loading");
  AssetController* first = AssetController::Instance;
  ASSERT_NE(first, nullptr);
  engine.Scenes().LoadScene("Game");
  runner.Step();
  EXPECT_EQ(AssetController::Instance, first);
  EXPECT_EQ(AssetController::Instance->MissionAsset().Find(MissionType::Mission1)->MaxCounter, 5);
  std::vector<AssetController*> all = engine.FindObjectsOfType<AssetController>(true);
  EXPECT_EQ(all.size(), 1u);
  // Neither scene puts in shop items, so even index 0 finds nothing.
  EXPECT_EQ(AssetController::Instance->ShopItemAsset().FindByIndex(0), nullptr);
}

}  // namespace
}  // namespace hs
