/*
 * Checks how an Attack hit-box passes damage to a zombie or the player when their colliders meet,
 * and when it stays or stops being live. The fixture builds a small scene with a zombie and its
 * weapon, a player, a sword, a bullet and a crate. Tests either move objects together and step the
 * runner, so the contact comes from the physics pass, or call OnTriggerEnter2D directly to test
 * the hit rule by itself. Damage is read back from the target's health.
 */
#include "player/attack.hpp"

#include <gtest/gtest.h>

#include "host/physics/box_collider_2d.hpp"
#include "host/core/engine.hpp"
#include "host/core/headless_runner.hpp"
#include "player/bullet.hpp"
#include "player/player_controller.hpp"
#include "scenes/engine_systems.hpp"
#include "world/zombie.hpp"

namespace hs {
namespace {

// Hit-boxes and targets as separate roots, apart until a test moves one onto another. The player
// keeps to the walkable area (|x| <= 7.7), so everything meets inside it.
class AttackContacts : public ::testing::Test {
 protected:
  AttackContacts() {
    Engine::BuildScope scope(engine);
    SceneObject& z = engine.CreateObject("Zombie");
    z.SetPosition({2, 0, 0});
    zombie = &z.AddComponent<Zombie>();
    zombieBody = &z.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {0.5f, 1}});
    SceneObject& weaponObject = z.CreateChild("Weapon");
    // Built with false, the weapon starts disarmed, while the sword and the bullet below hit
    // without being armed first.
    weapon = &weaponObject.AddComponent<Attack>(false);
    weaponObject.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.offset = {0.5f, 0}, .size = {0.6f, 0.4f}, .isTrigger = true});

    SceneObject& hero = engine.CreateObject("Player");
    hero.SetPosition({-3, 1, 0});
    player = &hero.AddComponent<PlayerController>();
    playerBody = &hero.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {0.6f, 1}});

    SceneObject& swordObject = engine.CreateObject("Sword");
    // The sword, bullet and crate wait far apart on the y axis, so no contact happens before a
    // test asks for one.
    swordObject.SetPosition({0, 20, 0});
    sword = &swordObject.AddComponent<Attack>();
    swordObject.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {0.9f, 0.6f}, .isTrigger = true});

    SceneObject& shotObject = engine.CreateObject("Bullet");
    shotObject.SetPosition({0, -20, 0});
    shotObject.AddComponent<Bullet>();
    shot = &shotObject.AddComponent<Attack>();
    shotObject.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {0.4f, 0.4f}, .isTrigger = true});

    SceneObject& crate = engine.CreateObject("Crate");
    crate.SetPosition({0, 40, 0});
    crateBody = &crate.AddComponent<BoxCollider2D>();
  }

  // Puts the hit-box onto the target and runs the frame whose contact pass sees it.
  void Touch(Attack& hitBox, Collider2D& target) {
    // The root is moved, not the hit-box's own object, so a hit-box on a child would bring its
    // parent along. Stopping 0.2 short of the target's centre still leaves the boxes overlapping.
    hitBox.Object().Root().SetPosition(target.Object().Position() - Vector3{0.2f, 0, 0});
    runner.Step();
  }
  void Apart(Attack& hitBox) {
    hitBox.Object().Root().SetPosition({0, 60, 0});
    runner.Step();
  }

  // Declaration order matters: the engine reference comes from the runner, and the systems are
  // built on that engine.
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  EngineSystems systems{engine};
  Zombie* zombie = nullptr;
  Collider2D* zombieBody = nullptr;
  Attack* weapon = nullptr;
  PlayerController* player = nullptr;
  Collider2D* playerBody = nullptr;
  Attack* sword = nullptr;
  Attack* shot = nullptr;
  Collider2D* crateBody = nullptr;
};

TEST_F(AttackContacts, ASwordDeals18ToAZombieAndStaysLive) {
  runner.Step();
  zombie->SetHealth(60.0f);
  Touch(*sword, *zombieBody);
  EXPECT_FLOAT_EQ(zombie->Health(), 42.0f);
  EXPECT_TRUE(sword->IsLive());
  runner.Step();  // staying inside does not hit again
  EXPECT_FLOAT_EQ(zombie->Health(), 42.0f);
  // Damage comes from entering, so the sword must be away for a frame before it can hit again: 60
  // - 18 = 42, then 42 - 18 = 24.
  Apart(*sword);
  Touch(*sword, *zombieBody);
  EXPECT_FLOAT_EQ(zombie->Health(), 24.0f);
}

TEST_F(AttackContacts, ABulletDeals100ToAZombieButNothingToThePlayer) {
  runner.Step();
  zombie->SetHealth(60.0f);
  player->startGame();
  Touch(*shot, *zombieBody);
  // 60 - 100 = -40: health is not held at zero.
  EXPECT_FLOAT_EQ(zombie->Health(), -40.0f);
  EXPECT_TRUE(shot->IsLive());
  Touch(*shot, *playerBody);
  EXPECT_FLOAT_EQ(player->getHealth(), 150.0f);
  EXPECT_TRUE(shot->IsLive());
}

TEST_F(AttackContacts, AZombieStrikeDeals20ToThePlayerOnceUntilRearmed) {
  runner.Step();
  player->startGame();
  // The weapon's box is centred at 2 + 0.5 = 2.5, so the player stands almost on its centre.
  player->Object().SetPosition({2.6f, 0, 0});  // in the weapon's reach, 0.6 in front
  runner.Step();
  EXPECT_FLOAT_EQ(player->getHealth(), 150.0f);  // disarmed: nothing
  weapon->ATTACK();
  zombie->WeaponWindowOpen();  // what the attack clip's event does
  // The player was already inside the box when the weapon was armed, so it has to leave and come
  // back for a new entry. That one costs 150 - 20 = 130 and disarms the weapon.
  player->Object().SetPosition({-3, 1, 0});
  runner.Step();
  player->Object().SetPosition({2.6f, 0, 0});
  runner.Step();
  EXPECT_FLOAT_EQ(player->getHealth(), 130.0f);
  EXPECT_FALSE(weapon->IsLive());
}

TEST_F(AttackContacts, AHitBoxNeverHurtsItsOwnRootNorWhatCannotBeDamaged) {
  runner.Step();
  zombie->SetHealth(60.0f);
  weapon->ATTACK();
  weapon->OnTriggerEnter2D(*zombieBody);  // its own zombie
  EXPECT_FLOAT_EQ(zombie->Health(), 60.0f);
  // A refused target does not use up the strike.
  EXPECT_TRUE(weapon->IsLive());
  Touch(*sword, *crateBody);
  EXPECT_TRUE(sword->IsLive());
  // Once disarmed, even a valid target takes no damage.
  sword->DONTATTACK();
  sword->OnTriggerEnter2D(*zombieBody);
  EXPECT_FLOAT_EQ(zombie->Health(), 60.0f);
}

TEST_F(AttackContacts, EightStrikesBringThePlayerFrom150ToZero) {
  runner.Step();
  player->startGame();
  for (int strike = 0; strike < 8; ++strike) {
    // Each strike that lands disarms the weapon, so it is armed anew every time round. Seven
    // strikes leave 150 - 140 = 10, and the eighth takes the player to zero or below.
    weapon->ATTACK();
    weapon->OnTriggerEnter2D(*playerBody);
    EXPECT_FALSE(weapon->IsLive());
  }
  EXPECT_LE(player->getHealth(), 0.0f);
}

}  // namespace
}  // namespace hs
