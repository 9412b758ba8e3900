#include "testing/field_scan.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "app/asset_paths.hpp"
#include "app/headless_game.hpp"
#include "app/launch_options.hpp"
#include "app/settings_loader.hpp"
#include "host/core/engine.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "player/bullet.hpp"
#include "world/coin.hpp"
#include "world/zombie.hpp"

namespace hs {
namespace {

// A class the scan has never met that is still a zombie.
class MarkedZombie final : public Zombie {};

template <class T>
std::vector<T*> Found(const Engine& engine) {
  std::vector<T*> out;
  engine.FindObjectsOfType<T>(out);
  return out;
}

TEST(FieldScan, FindsWhatTheEngineFindsInHierarchyOrder) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SceneObject& field = engine.CreateObject("Field");
  SceneObject& first = field.CreateChild("First");
  Zombie& a = first.AddComponent<Zombie>();
  Coin& coin = first.AddComponent<Coin>();
  SceneObject& parked = field.CreateChild("Parked");
  parked.SetActive(false);
  parked.CreateChild("Inside").AddComponent<Zombie>();
  SceneObject& second = engine.CreateObject("Second");
  MarkedZombie& b = second.AddComponent<MarkedZombie>();
  Bullet& bullet = second.AddComponent<Bullet>();
  Zombie& disabled = second.CreateChild("Disabled").AddComponent<Zombie>();
  disabled.SetEnabled(false);
  Zombie& gone = second.CreateChild("Gone").AddComponent<Zombie>();
  first.SetAsLastSibling();  // "Parked" now comes before "First" under the field

  FieldScan scan;
  scan.Run(engine);
  EXPECT_EQ(scan.Zombies(), (std::vector<Zombie*>{&a, &b, &disabled, &gone}));
  EXPECT_EQ(scan.Coins(), std::vector<Coin*>{&coin});
  EXPECT_EQ(scan.Bullets(), std::vector<Bullet*>{&bullet});

  engine.Destroy(gone);
  engine.Destroy(field);
  parked.SetActive(true);
  scan.Run(engine);
  EXPECT_EQ(scan.Zombies(), Found<Zombie>(engine));
  EXPECT_EQ(scan.Zombies(), (std::vector<Zombie*>{&b, &disabled}));
  EXPECT_TRUE(scan.Coins().empty());

  // Freed at the frames' ends: the objects, then a bullet from an object that keeps its
  // zombie (freeing a component alone leaves the structure version as it is).
  runner.Step();
  scan.Run(engine);
  engine.Destroy(bullet);
  runner.Step();
  scan.Run(engine);
  EXPECT_EQ(scan.Zombies(), (std::vector<Zombie*>{&b, &disabled}));
  EXPECT_TRUE(scan.Bullets().empty());
  Coin& late = second.CreateChild("Late").AddComponent<Coin>();
  scan.Run(engine);
  EXPECT_EQ(scan.Coins(), std::vector<Coin*>{&late});
}

// The bot's runs spawn, kill, pool and reuse zombies, coins and bullets all over the scene.
TEST(FieldScan, AgreesWithTheEngineOnEveryFrameOfTheAutoplayersRuns) {
  LaunchOptions options;
  options.headless = true;
  options.frames = 1 << 30;
  options.seed = 7;
  options.bot = true;
  const AssetPaths assets = FindAssetPaths("", "");
  Result<Settings> settings = LoadSettings(options, assets);
  ASSERT_TRUE(settings) << settings.Message();
  MemoryStorage storage;
  HeadlessGame game(options, settings.Value(), assets, storage);
  ASSERT_TRUE(game.Start());
  FieldScan scan;
  std::size_t most = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    ASSERT_TRUE(game.Step());
    scan.Run(game.GetEngine());
    ASSERT_EQ(scan.Zombies(), Found<Zombie>(game.GetEngine())) << "frame " << frame;
    ASSERT_EQ(scan.Coins(), Found<Coin>(game.GetEngine())) << "frame " << frame;
    ASSERT_EQ(scan.Bullets(), Found<Bullet>(game.GetEngine())) << "frame " << frame;
    most = std::max(most, scan.Zombies().size());
  }
  EXPECT_GT(most, 1u);
}

}  // namespace
}  // namespace hs
