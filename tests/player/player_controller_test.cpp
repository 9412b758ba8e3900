/*
 * Drives a PlayerController on a headless engine and checks the movement, facing, health and fire
 * cooldown that come out. The fixture builds the whole scene in its constructor and keeps plain
 * pointers to the components the tests inspect. A test then pushes axis input or calls the
 * controller directly, and runs frames so that movement, the rig's pose and the cooldown overlay
 * catch up. Every test runs one frame before it plays, because the first frame puts the player at
 * the origin.
 */
#include "player/player_controller.hpp"

#include <gtest/gtest.h>

#include "host/physics/box_collider_2d.hpp"
#include "host/ui/button.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "player/character_rig.hpp"
#include "host/physics/circle_collider_2d.hpp"
#include "host/core/engine.hpp"
#include "host/ui/image.hpp"
#include "host/services/input_events.hpp"
#include "host/core/prefab.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/headless_runner.hpp"
#include "player/attack.hpp"
#include "player/bullet.hpp"
#include "player/joystick_controller.hpp"
#include "scenes/engine_systems.hpp"
#include "world/pool_controller.hpp"

namespace hs {
namespace {

using Direction = PlayerController::playerDirection;

Prefab BulletTemplate() {
  return Prefab([](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& root = parent != nullptr ? parent->CreateChild("Bullet") : engine.CreateObject("Bullet");
    root.AddComponent<Bullet>();
    root.AddComponent<Attack>();
    root.AddComponent<CircleCollider2D>(CircleCollider2D::Settings{.radius = 0.25f, .isTrigger = true});
    return root;
  });
}

// The player as the scene builds it (rig, sword, body), a joystick on a canvas steered by the
// gamepad axis, the fire button with its overlay, the health gauge and a bullet pool.
class Player : public ::testing::Test {
 protected:
  Player() {
    Engine::BuildScope scope(engine);
    SceneObject& canvasObject = engine.CreateObject("Canvas");
    RectTransform::Attach(canvasObject);
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CanvasScaler>();
    RectTransform& base = RectTransform::Create(canvasObject, "Joystick", {.anchoredPosition = {0, 0}});
    RectTransform& knob = RectTransform::Create(base.Object(), "Knob", {});
    base.Object().AddComponent<JoystickController>(JoystickController::Settings{.knob = &knob});
    RectTransform& fireRect = RectTransform::Create(canvasObject, "Fire", {});
    fire = &fireRect.Object().AddComponent<Button>();
    overlay = &RectTransform::Create(fireRect.Object(), "Cooldown", {}).Object().AddComponent<Image>();
    gauge = &RectTransform::Create(canvasObject, "Health", {}).Object().AddComponent<Image>();

    PoolData bullets;
    bullets.ObjectTemplate = BulletTemplate();
    // One is enough: no test here gets more than one shot out of the player, since a second call
    // while recharging does nothing.
    bullets.Amount = 1;
    engine.CreateObject("PoolController").AddComponent<PoolController>().AddPool(
        PoolController::PoolType::Bullet, std::move(bullets));

    SceneObject& hero = engine.CreateObject("Player");
    hero.CreateChild("Sword").AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.size = {0.9f, 0.6f}, .isTrigger = true});
    // The settings below don't mention the rig. The controller reaches it by itself, which the
    // first test checks through Rig().
    rig = &hero.AddComponent<CharacterRig>();
    hero.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.offset = {0, 0.5f}, .size = {0.6f, 1}});
    player = &hero.AddComponent<PlayerController>(PlayerController::Settings{
        .speed = 3.5f,
        .fireBallButton = ComponentHandle<Button>(fire),
        .fireButtonCooldownImage = ComponentHandle<Image>(overlay),
        .radialHealthImage = ComponentHandle<Image>(gauge)});
  }

  // The axis value holds until the next push, so one call steers through a whole Run.
  void Steer(float x, float y) { engine.PushInput(InputEvent::Axis({.x = x, .y = y})); }
  // Counts 60 frames to the second and adds 0.5 to round to the nearest frame: 0.1 s becomes 6
  // frames.
  void Run(float seconds) { runner.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  EngineSystems systems{engine};
  Button* fire = nullptr;
  Image* overlay = nullptr;
  Image* gauge = nullptr;
  CharacterRig* rig = nullptr;
  PlayerController* player = nullptr;
};

TEST_F(Player, StartsFacingDownAtTheOriginAndAResetGivesFullHealth) {
  player->Object().SetPosition({3, 1, 0});
  runner.Step();
  EXPECT_EQ(player->Object().Position(), (Vector3{0, 0, 0}));
  EXPECT_EQ(player->GetDirection(), Direction::Front);
  EXPECT_EQ(player->Rig(), rig);
  // Health stays at zero until startGame, which sets 150 and moves the player back to the origin.
  EXPECT_FLOAT_EQ(player->getHealth(), 0.0f);
  player->Object().SetPosition({2, 1, 0});
  player->startGame();
  EXPECT_FLOAT_EQ(player->getHealth(), 150.0f);
  EXPECT_EQ(player->Object().Position(), (Vector3{0, 0, 0}));
  runner.Step();
  EXPECT_FLOAT_EQ(gauge->FillAmount(), 1.0f);
}

TEST_F(Player, WalksAtItsSpeedFacingThePushAndStaysOnTheQuay) {
  runner.Step();
  Steer(1, 0);
  Run(1.0f);
  // One second at 3.5 units per second; the tolerance is a little over one frame's travel, 3.5 /
  // 60 = 0.058.
  EXPECT_NEAR(player->Object().Position().x, 3.5f, 0.07f);
  EXPECT_EQ(player->GetDirection(), Direction::Right);
  EXPECT_EQ(rig->GetFacing(), CharacterRig::Facing::Right);
  EXPECT_EQ(rig->GetPose(), CharacterRig::Pose::Walk);
  // Three seconds would reach 10.5, so the exact 7.7 is the right-hand limit.
  Run(2.0f);
  EXPECT_FLOAT_EQ(player->Object().Position().x, 7.7f);
  // From y = 0 a push downwards ends at 0.09: the lower limit lies above the starting height.
  Steer(0, -1);
  Run(1.0f);
  EXPECT_FLOAT_EQ(player->Object().Position().y, 0.09f);
  EXPECT_EQ(player->GetDirection(), Direction::Front);
  Steer(0, 0);
  Run(0.1f);
  EXPECT_EQ(rig->GetPose(), CharacterRig::Pose::Idle);
  EXPECT_EQ(player->GetDirection(), Direction::Front);  // no push keeps the facing
}

TEST_F(Player, ADiagonalPushFacesVerticallyAndTheNextBulletFliesThatWay) {
  runner.Step();
  // Both parts are equally large, and the vertical one wins the tie. The sign of y then picks Back
  // or Front.
  player->setPlayerDirection(-0.7f, 0.7f);
  EXPECT_EQ(player->GetDirection(), Direction::Back);
  EXPECT_EQ(rig->GetFacing(), CharacterRig::Facing::Up);
  player->setPlayerDirection(0.7f, -0.7f);
  EXPECT_EQ(player->GetDirection(), Direction::Front);
  player->setPlayerDirection(-0.7f, 0.7f);
  player->fireBullet();
  Bullet* bullet = engine.FindObjectOfType<Bullet>();
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->MovingDirection(), Bullet::MoveDirection::Back);
}

TEST_F(Player, EightZombieHitsAreNeededToBringFullHealthToZero) {
  runner.Step();
  player->startGame();
  // 150 - 7 x 20 leaves 10, so the eighth hit crosses zero.
  for (int hit = 0; hit < 7; ++hit) player->Damage(20.0f);
  EXPECT_FLOAT_EQ(player->getHealth(), 10.0f);
  EXPECT_NEAR(gauge->FillAmount(), 10.0f / 150.0f, 1e-6f);
  player->Damage(20.0f);
  EXPECT_LE(player->getHealth(), 0.0f);
}

TEST_F(Player, AShotSpendsTheChargeAndTheButtonRechargesOverSixteenSeconds) {
  runner.Step();
  EXPECT_TRUE(fire->Interactable());
  EXPECT_FLOAT_EQ(overlay->FillAmount(), 0.0f);
  player->fireBullet();
  EXPECT_FALSE(player->CanFire());
  runner.Step();
  EXPECT_FALSE(fire->Interactable());
  // One frame into 16 s leaves 1 - (1 / 60) / 16 = 0.999, hence the tolerance.
  EXPECT_NEAR(overlay->FillAmount(), 1.0f, 0.002f);
  // Kept from here because the bullet is switched off, not destroyed, when it returns to the pool,
  // so the pointer still works at the end.
  SceneObject* shot = &engine.FindObjectOfType<Bullet>()->Object();

  const float before = player->FireTime();
  player->fireBullet();  // recharging: nothing at all
  EXPECT_FLOAT_EQ(player->FireTime(), before);
  EXPECT_EQ(engine.FindObjectsOfType<Bullet>().size(), 1u);

  Run(8.0f);
  EXPECT_NEAR(overlay->FillAmount(), 0.5f, 0.01f);
  // With the single step above this makes 961 frames, 16.02 s, just past the full recharge.
  Run(8.0f);
  EXPECT_TRUE(fire->Interactable());
  EXPECT_FLOAT_EQ(overlay->FillAmount(), 0.0f);
  EXPECT_FALSE(shot->ActiveSelf());  // the first bullet left the field and went home
}

}  // namespace
}  // namespace hs
