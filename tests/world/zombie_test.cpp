// Zombies on the headless loop with the world, the pools and the player: walking ashore, the
// chase and its strike rhythm, death and the road back to the pool.

#include "world/zombie.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/animation/animator.hpp"
#include "host/physics/collider_2d.hpp"
#include "world/actors_fixture.hpp"

namespace hs::test {
namespace {

using State = Zombie::ZombieState;
using Type = Zombie::ZombieType;

class ZombieTest : public ActorsTest {
 protected:
  // A zombie whose target lies in its own height band, after its first chasing frame.
  Zombie& Chaser(Vector3 at) {
    Zombie& zombie = Spawn(at, at + Vector3{0.0f, 0.1f, 0.0f});
    runner.Step();
    EXPECT_EQ(zombie.ZcurrentState(), State::FollowPlayer);
    runner.Step();
    return zombie;
  }

  // Frames until the zombie strikes (its timer goes back to 4); -1 when it does not.
  int FramesUntilStrike(const Zombie& zombie, int limit) {
    for (int frame = 1; frame <= limit; ++frame) {
      const float before = zombie.AttackTimer();
      runner.Step();
      if (before <= 2.0f && zombie.AttackTimer() == Zombie::kRestTimer) return frame;
    }
    return -1;
  }

  // Frames until the player's health changes (at most `limit`); -1 when it never does.
  int FramesUntilHit(int limit) {
    const float before = player->getHealth();
    for (int frame = 1; frame <= limit; ++frame) {
      runner.Step();
      if (player->getHealth() != before) return frame;
    }
    return -1;
  }
};

TEST_F(ZombieTest, SetUpPreparesAZombieTakenFromThePool) {
  GoLive();
  Zombie& zombie = Spawn({-9.5f, -2.2f, 0}, {-6.5f, -0.3f, 0});
  EXPECT_FLOAT_EQ(zombie.Health(), 60.0f);
  EXPECT_EQ(zombie.ZcurrentState(), State::LeaveShip);
  EXPECT_EQ(zombie.CurrentZombieType(), Type::Zsmall);
  EXPECT_EQ(zombie.ZombieTarget(), (Vector3{-6.5f, -0.3f, 0}));
  EXPECT_FLOAT_EQ(zombie.AttackTimer(), 4.0f);
  EXPECT_FALSE(zombie.IsDead());
  EXPECT_FALSE(zombie.TimeToPool());
  ASSERT_NE(zombie.WeaponAttack(), nullptr);
  EXPECT_FALSE(zombie.WeaponAttack()->IsLive());
  EXPECT_FALSE(zombie.WeaponAttack()->Object().GetComponent<Collider2D>()->Enabled());
  ASSERT_NE(zombie.Anims(), nullptr);
  EXPECT_EQ(zombie.Anims()->CurrentStateName(), "Idle");
  EXPECT_FALSE(zombie.Anims()->GetBool("Died"));
}

TEST_F(ZombieTest, WalksAshoreAndTurnsOnThePlayerInTheTargetsHeightBand) {
  GoLive();
  // From (-9.5, -2.2) towards (-6.5, -0.3): band 2, then 1, then 0 = the target's band.
  Zombie& zombie = Spawn({-9.5f, -2.2f, 0}, {-6.5f, -0.3f, 0});
  const Vector3 start = zombie.Object().Position();
  runner.Step();
  EXPECT_EQ(zombie.ZcurrentState(), State::LeaveShip);
  const Vector3 moved = zombie.Object().Position() - start;
  const Vector3 dir = (Vector3{-6.5f, -0.3f, 0} - start).Normalized();
  EXPECT_NEAR(moved.x, dir.x * kStep, 1e-5f);
  EXPECT_NEAR(moved.y, dir.y * kStep, 1e-5f);
  // The spawner's "idle" trigger shows Idle for one frame, then it walks.
  runner.Step();
  EXPECT_EQ(zombie.Anims()->CurrentStateName(), "Walk");
  int frames = 2;
  while (zombie.ZcurrentState() == State::LeaveShip && frames < 600) {
    runner.Step();
    ++frames;
  }
  EXPECT_EQ(zombie.ZcurrentState(), State::FollowPlayer);
  // It hands over as soon as its height truncates to 0, before it reaches the target.
  EXPECT_GT(zombie.Object().Position().y, -1.0f - 0.02f);
  EXPECT_LT(zombie.Object().Position().x, -6.5f);
}

TEST_F(ZombieTest, ATargetInTheStartingBandHandsOverOnTheFirstFrame) {
  GoLive();
  struct Row {
    Vector3 start, target;
  };
  const Row rows[] = {{{5, -0.9f, 0}, {3, 0.9f, 0}},   // both in band 0, either side of 0
                      {{-4, 1.2f, 0}, {-3, 1.9f, 0}},  // band 1
                      {{4, -3.5f, 0}, {3, 3.2f, 0}}};  // bands -3 and 3 share |3|
  for (const Row& row : rows) {
    Zombie& zombie = Spawn(row.start, row.target);
    runner.Step();
    EXPECT_EQ(zombie.ZcurrentState(), State::FollowPlayer) << row.start.y << " -> " << row.target.y;
    world->ClearAllZombies();
  }
}

TEST_F(ZombieTest, StrikesAfterAWindUpOfPointFourSecondsThenEveryPointFourSecondsAndAFrame) {
  GoLive();
  Zombie& zombie = Chaser({0.5f, 0.0f, 0});
  // In range from the first chasing frame: the timer dropped to 0.4 and counts down.
  EXPECT_NEAR(zombie.AttackTimer(), 0.4f - kStep, 1e-4f);
  std::vector<int> gaps;
  for (int hit = 0; hit < 7; ++hit) gaps.push_back(FramesUntilHit(120));
  // The first hit: 0.4 s of wind-up, then the clip's strike window opens and the contact
  // begins in the next pass.
  const int firstHit = gaps.front();
  EXPECT_GE(firstHit, 24 + 4);
  EXPECT_LE(firstHit, 24 + 8);
  for (std::size_t i = 1; i < gaps.size(); ++i) {
    EXPECT_GE(gaps[i], 24) << "hit " << i + 1;
    EXPECT_LE(gaps[i], 26) << "hit " << i + 1;
  }
  EXPECT_FLOAT_EQ(player->getHealth(), 10.0f);  // seven hits of 20
  EXPECT_EQ(world->GameState(), GameStateType::GamePlaying);
}

TEST_F(ZombieTest, EightStrikesEndTheRunOnce) {
  GoLive();
  Chaser({-0.5f, 0.0f, 0});
  // The eighth hit leaves the player below 0; a look right after the contact pass sees it,
  // before the world's death check restores the player.
  std::vector<float> afterContacts;
  const StageId look = engine.AddStage(
      FramePhase::Triggers, [&](Engine&) { afterContacts.push_back(player->getHealth()); }, "Look");
  int gameOvers = 0;
  GameStateType last = world->GameState();
  for (int frame = 0; frame < 8 * 26 + 20; ++frame) {
    runner.Step();
    if (world->GameState() != last && world->GameState() == GameStateType::GameOver) ++gameOvers;
    last = world->GameState();
    if (gameOvers > 0) break;
  }
  engine.RemoveStage(look);
  ASSERT_FALSE(afterContacts.empty());
  EXPECT_FLOAT_EQ(afterContacts.back(), -10.0f);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_FLOAT_EQ(player->getHealth(), 150.0f);  // the reset in GameOver
}

TEST_F(ZombieTest, ExactlyPointEightAwayItNeitherWalksNorStrikes) {
  GoLive();
  Zombie& zombie = Spawn({0.8f, 0.0f, 0}, {0.8f, 0.1f, 0});
  Run(2.0f);
  EXPECT_EQ(zombie.ZcurrentState(), State::FollowPlayer);
  EXPECT_FLOAT_EQ(zombie.Object().Position().x, 0.8f);
  EXPECT_FLOAT_EQ(zombie.AttackTimer(), 4.0f);
  EXPECT_FLOAT_EQ(player->getHealth(), 150.0f);
}

TEST_F(ZombieTest, AfterAStrikeTheTimerStaysFrozenAtFourUntilThePlayerIsInRangeAgain) {
  GoLive();
  Zombie& zombie = Chaser({0.5f, 0.0f, 0});
  ASSERT_GT(FramesUntilStrike(zombie, 60), 0);
  // The player steps out of reach at once: the zombie follows, the timer does not move.
  player->Object().SetPosition({3.0f, 0.0f, 0});
  Run(0.5f);
  EXPECT_FLOAT_EQ(zombie.AttackTimer(), 4.0f);
  EXPECT_GT(zombie.Object().Position().x, 0.6f);
  EXPECT_TRUE(zombie.Anims()->GetBool("Walk"));
  // Once it has caught up the wind-up starts again.
  int frames = 0;
  while (zombie.AttackTimer() > 2.0f && frames < 600) {
    runner.Step();
    ++frames;
  }
  EXPECT_LT(std::abs(player->Object().Position().x - zombie.Object().Position().x), 0.8f);
  EXPECT_LE(zombie.AttackTimer(), 0.4f);
}

TEST_F(ZombieTest, AnInterruptedWindUpKeepsCountingSoAReturningPlayerIsStruckAtOnce) {
  GoLive();
  Zombie& zombie = Chaser({0.5f, 0.0f, 0});
  Run(0.2f);                                      // half the wind-up
  player->Object().SetPosition({0.0f, 1.5f, 0});  // out of reach vertically
  Run(1.0f);
  EXPECT_LT(zombie.AttackTimer(), -0.5f);
  EXPECT_FLOAT_EQ(player->getHealth(), 150.0f);
  // The zombie climbs after the player and strikes on its first frame in range.
  auto inRange = [&] {
    const Vector3 d = player->Object().Position() - zombie.Object().Position();
    return std::abs(d.x) < 0.8f && std::abs(d.y) < 0.3f;
  };
  int firstInRange = -1;
  int strike = -1;
  for (int frame = 1; frame <= 180 && strike < 0; ++frame) {
    const float before = zombie.AttackTimer();
    runner.Step();
    if (before < 0.0f && zombie.AttackTimer() == Zombie::kRestTimer) strike = frame;
    if (firstInRange < 0 && inRange()) firstInRange = frame;
  }
  ASSERT_GT(firstInRange, 0);
  EXPECT_EQ(strike, firstInRange + 1);
  EXPECT_LT(FramesUntilHit(20), 20);
}

TEST_F(ZombieTest, FacesThePlayerByMirroringAndKeepsItsFacingWhenStraightAbove) {
  GoLive();
  Zombie& zombie = Chaser({3.0f, 0.0f, 0});
  EXPECT_TRUE(zombie.IsFlipped());
  EXPECT_FLOAT_EQ(zombie.Object().LocalScale().x, -1.0f);
  zombie.Object().SetPosition({0.0f, 1.5f, 0});  // d.x = 0: nothing changes
  runner.Step();
  EXPECT_TRUE(zombie.IsFlipped());
  zombie.Object().SetPosition({-3.0f, 0.0f, 0});
  runner.Step();
  EXPECT_FALSE(zombie.IsFlipped());
  EXPECT_FLOAT_EQ(zombie.Object().LocalScale().x, 1.0f);
  EXPECT_FLOAT_EQ(zombie.Object().LocalScale().z, 1.0f);
}

TEST_F(ZombieTest, ZeroLengthHeadingsLeaveNoNaN) {
  GoLive();
  // On its own target, and on the player's very spot.
  Zombie& onTarget = Spawn({2.0f, 0.5f, 0}, {2.0f, 0.5f, 0});
  Zombie& onPlayer = Spawn({0.0f, 0.0f, 0}, {0.0f, 0.0f, 0});
  Run(0.5f);
  for (Zombie* zombie : {&onTarget, &onPlayer}) {
    const Vector3 p = zombie->Object().Position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << zombie->Object().Name();
  }
}

TEST_F(ZombieTest, SwordHitsOfEighteenKillOnTheFourthAndABulletOnTheFirst) {
  GoLive();
  Zombie& zombie = Spawn({4.0f, 1.0f, 0}, {4.0f, 1.5f, 0});
  for (int hit = 1; hit <= 3; ++hit) zombie.Damage(Attack::kMeleeDamage);
  EXPECT_FLOAT_EQ(zombie.Health(), 6.0f);
  EXPECT_NE(zombie.ZcurrentState(), State::Dead);
  zombie.Damage(Attack::kMeleeDamage);
  EXPECT_EQ(zombie.ZcurrentState(), State::Dead);
  // Damage after death only lowers health.
  zombie.Damage(Attack::kMeleeDamage);
  EXPECT_FLOAT_EQ(zombie.Health(), -30.0f);
  EXPECT_EQ(zombie.ZcurrentState(), State::Dead);

  Zombie& other = Spawn({-4.0f, 1.0f, 0}, {-4.0f, 1.5f, 0});
  other.Damage(Attack::kBulletDamage);
  EXPECT_EQ(other.ZcurrentState(), State::Dead);
}

TEST_F(ZombieTest, DeathPlaysOutCountsOneKillAndTheZombieIsBackInItsPoolTwoSecondsLater) {
  GoLive();
  Zombie& zombie = Spawn({4.0f, 1.0f, 0}, {4.0f, 1.5f, 0});
  runner.Step();
  const Vector3 diedAt = zombie.Object().Position();
  zombie.Damage(60.0f);
  runner.Step();
  EXPECT_TRUE(zombie.IsDead());
  EXPECT_EQ(zombie.Anims()->CurrentStateName(), "Death");
  EXPECT_EQ(Score(), 0);
  int frames = 0;
  while (Score() == 0 && frames < 120) {
    EXPECT_EQ(zombie.Object().Position(), diedAt) << "it lies where it fell";
    runner.Step();
    ++frames;
  }
  // The clip's end (0.8 s) called PoolZombie.
  EXPECT_NEAR(frames, 48, 2);
  EXPECT_EQ(Score(), 1);
  EXPECT_EQ(zombie.ZombiePos(), diedAt);
  EXPECT_NEAR(zombie.Object().Position().x, Zombie::kOutOfSight.x, 0.1f);
  EXPECT_TRUE(zombie.TimeToPool());
  EXPECT_EQ(zombie.ZcurrentState(), State::LeaveShip);
  EXPECT_FALSE(zombie.Anims()->GetBool("Died"));
  EXPECT_TRUE(zombie.Anims()->Enabled());
  // Pooled on the first frame its countdown from 3 is below 1: about two seconds later.
  frames = 0;
  while (!InPool(zombie.Object(), PoolType::Zombie) && frames < 300) {
    runner.Step();
    ++frames;
  }
  EXPECT_NEAR(frames, 120, 2);
  EXPECT_FLOAT_EQ(zombie.Health(), 100.0f);
  EXPECT_EQ(Score(), 1);
}

TEST_F(ZombieTest, EachDeathCountsOnceWhateverCallsPoolZombieAgain) {
  GoLive();
  Zombie& zombie = Spawn({4.0f, 1.0f, 0}, {4.0f, 1.5f, 0});
  zombie.Damage(100.0f);
  Run(1.0f);  // the death animation has called PoolZombie
  ASSERT_EQ(Score(), 1);
  const float countdown = zombie.PoolTime();
  zombie.PoolZombie();
  zombie.PoolZombie();
  EXPECT_FLOAT_EQ(zombie.PoolTime(), countdown) << "the countdown is not restarted";
  // Nor does the world's clear count it (leaving the field is not a kill).
  world->SetGameState(GameStateType::GameNotPlaying);
  Run(0.5f);
  EXPECT_EQ(Score(), 1);
}

TEST_F(ZombieTest, DropsACoinOneTimeInTwo) {
  GoLive();
  Zombie& zombie = Spawn({4.0f, 1.0f, 0}, {4.0f, 1.5f, 0});
  constexpr int kDeaths = 400;
  for (int i = 0; i < kDeaths; ++i) {
    zombie.setUp(Type::Zsmall, {4.0f, 1.0f, 0}, {4.0f, 1.5f, 0}, State::LeaveShip);
    zombie.PoolZombie();
  }
  EXPECT_EQ(Score(), kDeaths);
  const int coins = ActiveCoins();
  EXPECT_GT(coins, kDeaths / 2 - 40);  // four standard deviations
  EXPECT_LT(coins, kDeaths / 2 + 40);
  for (Coin* coin : engine.FindObjectsOfType<Coin>()) {
    EXPECT_EQ(coin->Object().Position(), (Vector3{4.0f, 1.0f, 0})) << "dropped where it died";
  }
}

TEST_F(ZombieTest, EachZombieObjectGrowlsOnceInItsLife) {
  GoLive();
  Zombie& zombie = Chaser({3.0f, 0.5f, 0});
  EXPECT_EQ(Growls(), 1);
  EXPECT_TRUE(zombie.HasGrowled());
  Run(0.5f);
  EXPECT_EQ(Growls(), 1);
  // Killed, pooled, and taken again: it chases in silence.
  zombie.Damage(100.0f);
  Run(3.5f);
  ASSERT_TRUE(InPool(zombie.Object(), PoolType::Zombie));
  zombie.Object().SetParent(nullptr);
  zombie.Object().SetActive(true);
  zombie.setUp(Type::Zsmall, {3.0f, 0.5f, 0}, {3.0f, 0.6f, 0}, State::LeaveShip);
  Run(0.5f);
  EXPECT_EQ(zombie.ZcurrentState(), State::FollowPlayer);
  EXPECT_EQ(Growls(), 1);
  // A fresh zombie does growl.
  Chaser({-3.0f, 0.5f, 0});
  EXPECT_EQ(Growls(), 2);
}

TEST_F(ZombieTest, OutsideARunAZombieStandsAndOnlyTheWorldsReturnAllPoolsIt) {
  runner.Step();  // GameNotPlaying
  Zombie& zombie = Spawn({4.0f, 1.0f, 0}, {4.0f, -1.5f, 0});
  Run(1.0f);
  EXPECT_EQ(zombie.Object().Position(), (Vector3{4.0f, 1.0f, 0}));
  zombie.PoolZombie();
  EXPECT_EQ(Score(), 1);
  Run(4.0f);
  EXPECT_TRUE(zombie.Object().ActiveSelf()) << "its frame step is idle, so the countdown stands";
  EXPECT_FLOAT_EQ(zombie.PoolTime(), 3.0f);
  world->SetGameState(GameStateType::GameNotPlaying);
  EXPECT_TRUE(InPool(zombie.Object(), PoolType::Zombie));
  EXPECT_EQ(Score(), 1) << "leaving the field is not a kill";
}

// Frames as long as the host lets them be: the delta cap keeps the pool countdown's two-second
// window from being stepped over.
class ZombieLongFrameTest : public ActorsTest {
 protected:
  ZombieLongFrameTest() : ActorsTest(Options{.engine = {.fixedStep = 0.0}}) {}
};

TEST_F(ZombieLongFrameTest, TwoSecondFramesStillBringAKilledZombieBackToItsPool) {
  runner.Step(kStep);
  world->SetGameState(GameStateType::GamePlaying);
  Zombie& zombie = Spawn({4.0f, 1.0f, 0}, {4.0f, 1.5f, 0});
  runner.Step(kStep);
  zombie.Damage(100.0f);
  int frames = 0;
  while (!InPool(zombie.Object(), PoolType::Zombie) && frames < 20) {
    runner.Step(2.0);
    ++frames;
    EXPECT_LE(engine.GetTime().DeltaTime(), Time::kMaxDeltaTime);
  }
  EXPECT_TRUE(InPool(zombie.Object(), PoolType::Zombie));
  EXPECT_EQ(Score(), 1);
}

}  // namespace
}  // namespace hs::test
