// Bullets fired from the player: where they start, where they fly, how long they stay on the
// field, and that they pass through every zombie on their way.

#include "player/bullet.hpp"

#include <gtest/gtest.h>

#include "world/actors_fixture.hpp"

namespace hs::test {
namespace {

using Facing = PlayerController::playerDirection;
using Flight = Bullet::MoveDirection;

class BulletTest : public ActorsTest {
 protected:
  // A bullet taken from the pool as the fire button does it, aimed from `from`.
  Bullet& Take(Vector3 from) {
    SceneObject* object = pools->GetPooledObject(PoolType::Bullet);
    EXPECT_NE(object, nullptr);
    object->SetParent(nullptr);
    object->SetActive(true);
    Bullet& bullet = *object->GetComponent<Bullet>();
    bullet.SetUp(from);
    return bullet;
  }

  void Face(float x, float y) { player->setPlayerDirection(x, y); }
};

TEST_F(BulletTest, StartsBesideOrAboveThePlayerAndFliesTheWayItFaces) {
  GoLive();
  struct Row {
    float pushX, pushY;
    Flight flight;
    Vector3 start;    // from a player at (2, 1)
    Vector3 perStep;  // one 60 Hz frame at 10 units a second
  };
  const float d = 10.0f * kStep;
  const Row rows[] = {{0, -1, Flight::Front, {2, 0, 0}, {0, -d, 0}},
                      {0, 1, Flight::Back, {2, 3, 0}, {0, d, 0}},
                      {-1, 0, Flight::Left, {1, 1.5f, 0}, {-d, 0, 0}},
                      {1, 0, Flight::Right, {3, 1.5f, 0}, {d, 0, 0}},
                      {-1, 1, Flight::Back, {2, 3, 0}, {0, d, 0}}};  // up-left faces up
  for (const Row& row : rows) {
    Face(row.pushX, row.pushY);
    Bullet& bullet = Take({2, 1, 0});
    EXPECT_EQ(bullet.MovingDirection(), row.flight);
    EXPECT_TRUE(bullet.IsAimed());
    EXPECT_EQ(bullet.Object().Position(), row.start);
    runner.Step();
    const Vector3 moved = bullet.Object().Position() - row.start;
    EXPECT_NEAR(moved.x, row.perStep.x, 1e-5f);
    EXPECT_NEAR(moved.y, row.perStep.y, 1e-5f);
    pools->ReturnPooledObject(PoolType::Bullet, bullet.Object());
  }
}

TEST_F(BulletTest, FromTheSideItLeavesTheFieldJustAfterThreePointNineSecondsBackInItsPool) {
  GoLive();
  Face(1, 0);
  player->fireBullet();
  Bullet* bullet = engine.FindObjectOfType<Bullet>();
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->Object().Position(), (Vector3{1, 0.5f, 0}));
  Run(3.9f);
  EXPECT_TRUE(bullet->Object().ActiveSelf());
  EXPECT_NEAR(bullet->Object().Position().x, 40.0f, 0.01f);
  int frames = 0;
  while (!InPool(bullet->Object(), PoolType::Bullet) && frames < 60) {
    runner.Step();
    ++frames;
  }
  EXPECT_LE(frames, 3) << "gone the first frame it is past x = 40";
  EXPECT_FALSE(bullet->IsAimed());
  const float leftAt = bullet->Object().Position().x;
  Run(0.5f);
  EXPECT_FLOAT_EQ(bullet->Object().Position().x, leftAt) << "a pooled bullet stays put";
}

TEST_F(BulletTest, KillsEveryZombieItPassesThroughAndFliesOn) {
  GoLive();
  // Three zombies on the bullet's line, walking slowly down to a far band.
  Zombie& a = Spawn({3, 0.2f, 0}, {3, -5, 0});
  Zombie& b = Spawn({5, 0.2f, 0}, {5, -5, 0});
  Zombie& c = Spawn({7, 0.2f, 0}, {7, -5, 0});
  Face(1, 0);
  player->fireBullet();
  Bullet* bullet = engine.FindObjectOfType<Bullet>();
  ASSERT_NE(bullet, nullptr);
  Run(0.8f);  // past the third zombie, before the first one's death animation ends
  for (Zombie* zombie : {&a, &b, &c}) {
    EXPECT_EQ(zombie->ZcurrentState(), Zombie::ZombieState::Dead) << zombie->Object().Name();
    EXPECT_FLOAT_EQ(zombie->Health(), -40.0f) << "one hit of 100 each";
  }
  EXPECT_TRUE(bullet->Object().ActiveSelf());
  EXPECT_GT(bullet->Object().Position().x, 8.0f);
  Run(1.0f);  // the death animations end
  EXPECT_EQ(Score(), 3);
  EXPECT_FLOAT_EQ(player->getHealth(), 150.0f);
}

TEST_F(BulletTest, ABulletTakenAgainIsAimedAfreshAndWithoutAPlayerStaysStill) {
  GoLive();
  Face(1, 0);
  Bullet& first = Take({0, 0, 0});
  Run(4.0f);  // out past the edge and back in the pool
  ASSERT_TRUE(InPool(first.Object(), PoolType::Bullet));
  Face(0, 1);
  Bullet& again = Take({0, 0, 0});
  ASSERT_EQ(&again, &first);
  EXPECT_EQ(again.MovingDirection(), Flight::Back);
  runner.Step();
  EXPECT_FLOAT_EQ(again.Object().Position().x, 0.0f);
  EXPECT_GT(again.Object().Position().y, 2.0f);
  Run(4.0f);
  ASSERT_TRUE(InPool(again.Object(), PoolType::Bullet));

  player->Object().Destroy();
  runner.Step();
  Bullet& unaimed = Take({1, 1, 0});
  EXPECT_FALSE(unaimed.IsAimed());
  const Vector3 at = unaimed.Object().Position();
  Run(0.5f);
  EXPECT_EQ(unaimed.Object().Position(), at);
  EXPECT_TRUE(Logged("no player to aim by"));
}

}  // namespace
}  // namespace hs::test
