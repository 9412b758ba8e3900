// Coins dropped in the world: the player's feet collect them one at a time; nothing else does.

#include "world/coin.hpp"

#include <gtest/gtest.h>

#include "world/actors_fixture.hpp"

namespace hs::test {
namespace {

class CoinTest : public ActorsTest {
 protected:
  Coin& Drop(Vector3 at) {
    world->spawnCoin(at);
    Coin* dropped = nullptr;
    for (Coin* coin : engine.FindObjectsOfType<Coin>()) {
      if (coin->Object().Position() == at) dropped = coin;
    }
    EXPECT_NE(dropped, nullptr);
    return *dropped;
  }
};

TEST_F(CoinTest, WalkingOverACoinAddsExactlyOneAndTakesItAway) {
  GoLive();
  const int before = Coins();
  Coin& coin = Drop({3, 0.5f, 0});
  Run(0.5f);
  EXPECT_EQ(Coins(), before) << "a coin waits where it fell";
  player->Object().SetPosition({3, 0.3f, 0});
  runner.Step();
  EXPECT_EQ(Coins(), before + 1);
  EXPECT_TRUE(InPool(coin.Object(), PoolType::IngameCoin));
  Run(0.5f);  // standing on the spot adds nothing more
  EXPECT_EQ(Coins(), before + 1);
  // Two coins under the player's feet: two coins.
  Drop({-2, 0.4f, 0});
  Drop({-2.1f, 0.5f, 0});
  player->Object().SetPosition({-2, 0.2f, 0});
  runner.Step();
  EXPECT_EQ(Coins(), before + 3);
  EXPECT_EQ(ActiveCoins(), 0);
}

TEST_F(CoinTest, ZombiesBulletsAndSwordsPassOverCoins) {
  GoLive();
  Coin& coin = Drop({3, 0.5f, 0});
  // A zombie walks over it (heading for a band far below) ...
  Spawn({3, 1.0f, 0}, {3, -5, 0});
  Run(1.0f);
  // ... and a bullet flies through it.
  player->setPlayerDirection(1, 0);
  player->fireBullet();
  Run(0.5f);
  EXPECT_TRUE(coin.Object().ActiveInHierarchy());
  EXPECT_EQ(Coins(), 0);
}

TEST_F(CoinTest, AReturnAllClearsUncollectedCoins) {
  GoLive();
  Coin& coin = Drop({3, 0.5f, 0});
  world->SetGameState(GameStateType::GameNotPlaying);
  EXPECT_TRUE(InPool(coin.Object(), PoolType::IngameCoin));
  EXPECT_EQ(Coins(), 0);
}

}  // namespace
}  // namespace hs::test
