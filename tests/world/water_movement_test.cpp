// The endless water strip: tiles scroll during live play, relay at -18, and the shredder takes
// back water tiles only.

#include "world/water_movement.hpp"

#include <gtest/gtest.h>

#include "host/physics/physics_2d.hpp"
#include "world/actors_fixture.hpp"
#include "world/water_shredder.hpp"

namespace hs::test {
namespace {

class WaterTest : public ActorsTest {
 protected:
  explicit WaterTest(Options options = {}) : ActorsTest(options) {}

  // A tile from the pool under the world, set up as the world or a tile would.
  WaterMovement& Lay(Vector3 at, bool first) {
    SceneObject* object = pools->GetPooledObject(PoolType::WaterBackground);
    EXPECT_NE(object, nullptr);
    object->SetParent(&world->Object());
    object->SetActive(true);
    WaterMovement& tile = *object->GetComponent<WaterMovement>();
    tile.SetUp(at, first);
    return tile;
  }

  int ActiveTiles() {
    int n = 0;
    for (WaterMovement* tile : engine.FindObjectsOfType<WaterMovement>())
      n += tile->Object().ActiveInHierarchy() ? 1 : 0;
    return n;
  }

  OceanShredder& MakeShredder() {
    Engine::BuildScope scope(engine);
    SceneObject& object = engine.CreateObject("OceanShredder");
    object.SetPosition({-100, 0, 0});
    object.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.size = {20, 40}, .isTrigger = true});
    return object.AddComponent<OceanShredder>();
  }
};

TEST_F(WaterTest, ALaterTileStartsAtFiftyWhateverItIsGiven) {
  WaterMovement& first = Lay({0, 0, 0}, true);
  EXPECT_EQ(first.Object().Position(), (Vector3{0, 0, 0}));
  WaterMovement& later = Lay({-7, 3, 0}, false);
  EXPECT_EQ(later.Object().Position(), (Vector3{50, 0, 0}));
  EXPECT_FALSE(later.IsPooled());
  EXPECT_EQ(later.Object().Layer(), WaterMovement::kWaterLayer);
}

TEST_F(WaterTest, ATileLaidAtFiftyReachesMinusEighteenAfterThirteenPointSixSecondsAndRelaysOnce) {
  GoLive();
  WaterMovement& tile = Lay({0, 0, 0}, false);
  int frames = 0;
  while (!tile.IsPooled() && frames < 2000) {
    runner.Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 816, 1);  // 68 units at 5 a second
  EXPECT_LE(tile.Object().Position().x, -18.0f);
  EXPECT_EQ(ActiveTiles(), 2);
  WaterMovement* next = nullptr;
  for (WaterMovement* t : engine.FindObjectsOfType<WaterMovement>()) {
    if (t != &tile) next = t;
  }
  ASSERT_NE(next, nullptr);
  EXPECT_NEAR(next->Object().Position().x, 50.0f, 0.1f);
  EXPECT_EQ(next->Object().Parent(), &world->Object());
  Run(2.0f);
  EXPECT_EQ(ActiveTiles(), 2) << "each tile lays one successor";
}

TEST_F(WaterTest, TheWaterScrollsInLivePlayOnlyAndAgainAfterAContinue) {
  // The timed states are entered as the screens enter them, so their delays run.
  struct Row {
    void (*enter)(WorldController&);
    GameStateType state;
    bool scrolls;
  };
  const Row rows[] = {
      {nullptr, GameStateType::GameNotPlaying, false},
      {[](WorldController& w) { w.StartGame(); }, GameStateType::GameStartAnimation, false},
      {nullptr, GameStateType::GamePlaying, true},
      {[](WorldController& w) { w.GameOver(); }, GameStateType::GameOverAnimation, false},
      {nullptr, GameStateType::GameOver, false},
      {[](WorldController& w) { w.UIGameContinuePassed(); }, GameStateType::GameContinueAnimation,
       false},
      {nullptr, GameStateType::GameContinuePlaying, true}};
  runner.Step();
  for (const Row& row : rows) {
    // Entering a state may return every pooled object, so the tile is laid after it.
    if (row.enter != nullptr) {
      row.enter(*world);
    } else {
      world->SetGameState(row.state);
    }
    // The world's own first tile of a run or a continue would get in the way.
    pools->ReturnAllPooledObjects(PoolType::WaterBackground);
    WaterMovement& tile = Lay({10, 0, 0}, true);
    runner.Step();
    ASSERT_EQ(world->GameState(), row.state);
    const float x = tile.Object().Position().x;
    EXPECT_EQ(x < 10.0f, row.scrolls) << static_cast<int>(row.state);
    if (row.scrolls) {
      EXPECT_NEAR(x, 10.0f - 5.0f * kStep, 1e-4f);
    }
    pools->ReturnPooledObject(PoolType::WaterBackground, tile.Object());
  }
}

TEST_F(WaterTest, TheShredderTakesBackWaterTilesAndNothingElseReachesIt) {
  GoLive();
  MakeShredder();
  WaterMovement& tile = Lay({-95, 0, 0}, true);
  // A coin dropped inside the shredder: not on the water layer, so no contact at all.
  world->spawnCoin({-100, 0, 0});
  runner.Step();
  EXPECT_TRUE(InPool(tile.Object(), PoolType::WaterBackground));
  EXPECT_TRUE(Logged("Trigger made"));
  EXPECT_EQ(ActiveCoins(), 1);
  int made = 0;
  for (const auto& line : log.lines) made += line.text == "Trigger made" ? 1 : 0;
  EXPECT_EQ(made, 1);
}

TEST_F(WaterTest, TheShredderLeavesAnythingButWaterTilesWhereItIs) {
  // Should the layers be set up wrongly, a stray object is still never put in the water pool.
  OceanShredder& shredder = MakeShredder();
  SceneObject& stray = engine.CreateObject("Crate");
  Collider2D& collider = stray.AddComponent<BoxCollider2D>();
  shredder.OnTriggerEnter2D(collider);
  EXPECT_TRUE(stray.ActiveSelf());
  EXPECT_EQ(stray.Parent(), nullptr);
  EXPECT_TRUE(Logged("is no water tile"));
  Physics2D* physics = Physics2D::Of(engine);
  ASSERT_NE(physics, nullptr);
  EXPECT_TRUE(physics->GetIgnoreLayerCollision(WaterMovement::kWaterLayer, 0));
  EXPECT_FALSE(
      physics->GetIgnoreLayerCollision(WaterMovement::kWaterLayer, WaterMovement::kWaterLayer));
}

class WaterShortPoolTest : public WaterTest {
 protected:
  WaterShortPoolTest() : WaterTest(Options{.waterTiles = 1, .waterCanGrow = false}) {}
};

TEST_F(WaterShortPoolTest, AnEmptyPoolIsLoggedOnceAndTheStripStopsGrowing) {
  GoLive();
  WaterMovement& tile = Lay({-17, 0, 0}, true);
  Run(1.0f);
  EXPECT_TRUE(tile.IsPooled()) << "it tried, and does not try again every frame";
  EXPECT_EQ(ActiveTiles(), 1);
  int errors = 0;
  for (const auto& line : log.lines) {
    errors += line.kind == LogKind::Error && line.text.find("WaterBackground") != std::string::npos;
  }
  EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace hs::test
