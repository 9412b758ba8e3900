/*
 * Moves the player from the joystick's axes, keeps its health and gauge in step, and carries out
 * the sword, bullet and catapult actions. Update drives the recharge, facing, movement and gauge
 * each frame, while the actions are called from outside between frames and share the charge and
 * health with it. The rig, stick and gauge are reached through handles and checked at each use, so
 * the player still moves without a rig.
 */
#include "player/player_controller.hpp"

#include "player/bullet_pool.hpp"
#include "audio/audio_controller.hpp"
#include "player/character_rig.hpp"
#include "host/core/engine.hpp"
#include "host/ui/image.hpp"
#include "diagnostics/debug.hpp"
#include "player/bullet.hpp"
#include "player/catapult.hpp"
#include "player/joystick_controller.hpp"
#include "player/walkable_area.hpp"

namespace hs {

PlayerController::PlayerController(Settings settings)
    : _Speed(settings.speed),
      launchCatapult(settings.launchCatapult),
      _radialHealthImage(settings.radialHealthImage),
      _joystick(settings.joystick) {
  _recharge.SetButton(settings.fireBallButton);
  _recharge.SetCooldownImage(settings.fireButtonCooldownImage);
}

// The rig must be found before it can be turned. Health is not filled here; startGame does that.
void PlayerController::Start() {
  FindRig();
  if (CharacterRig* rig = Rig()) rig->FaceDown();
  _currentPlayerDirection = playerDirection::Front;
  Object().SetPosition({0.0f, 0.0f, 0.0f});
}

// The player's own hierarchy is searched first, then the whole scene. If both fail, the handle
// holds null and the callers of Rig() skip their rig calls.
void PlayerController::FindRig() {
  CharacterRig* rig = Object().GetComponentInChildren<CharacterRig>(true);
  if (rig == nullptr) rig = GetEngine().FindObjectOfType<CharacterRig>(true);
  if (rig == nullptr) Debug::LogError("PlayerController: no character rig in the scene");
  _characterControls = ComponentHandle<CharacterRig>(rig);
}

// May still return null when there is no Instance either; Update then treats both axes as 0.
JoystickController* PlayerController::Joystick() const {
  if (JoystickController* stick = _joystick.Get()) return stick;
  return JoystickController::Instance;
}

void PlayerController::Update() {
  const float dt = GetTime().DeltaTime();
  _recharge.Update(dt);

  const JoystickController* stick = Joystick();
  const float x = stick != nullptr ? stick->GetXAxis() : 0.0f;
  const float y = stick != nullptr ? stick->GetYAxis() : 0.0f;
  setPlayerDirection(x, y);

  Vector3 position = Object().Position();
  // At full deflection, speed 3.5 and a dt of 0.02, the step is 0.07 units.
  position += Vector3{x * _Speed * dt, y * _Speed * dt, 0.0f};
  Object().SetPosition(WalkableArea::Clamp(position));

  upDateUIHealth(_Health);
}

void PlayerController::startGame() {
  if (CharacterRig* rig = Rig()) rig->FaceDown();
  Object().SetPosition({0.0f, 0.0f, 0.0f});
  _Health = kFullHealth;
  _currentPlayerDirection = playerDirection::Front;
}

// Health is not clamped here: a hit of 20 with 10 left stores -10.
void PlayerController::Damage(float damagedelt) {
  PlaySound(SoundEffectType::PlayerHit);
  _Health -= damagedelt;
  upDateUIHealth(_Health);
}

void PlayerController::Attack() {
  PlaySound(SoundEffectType::PlayerSwordSwipe);
  if (CharacterRig* rig = Rig()) rig->SwordSwing();
}

// The charge is checked before the pool is asked, so no bullet is taken during a recharge. It is
// spent last, so a failed take leaves the button charged.
void PlayerController::fireBullet() {
  if (!_recharge.CanFire()) return;
  IBulletPool* pools = IBulletPool::Current();
  SceneObject* shot = pools != nullptr ? pools->TakeBullet() : nullptr;
  if (shot == nullptr) {
    Debug::LogError("PlayerController: no bullet to fire");
    return;
  }
  PlaySound(SoundEffectType::BulletFire);
  // The bullet joins the player's parent rather than the player, so later player movement does not
  // carry it along.
  shot->SetParent(Object().Parent(), false);
  shot->SetActive(true);
  if (auto* bullet = shot->GetComponent<Bullet>()) bullet->SetUp(Object().Position());
  _recharge.Spend();
}

void PlayerController::fireCatapolt() {
  if (auto* catapult = GetEngine().FindObjectOfType<Catapolt>()) {
    catapult->FIre();
  } else {
    Debug::LogWarning("PlayerController: no catapult in the scene");
  }
}

// The tests are deliberately not exclusive: (-0.5, 0.5) turns the rig left and then up, ending as
// Back. The direction is recorded even without a rig.
void PlayerController::setPlayerDirection(float JoyStickXValue, float joyStickYValue) {
  CharacterRig* rig = Rig();
  if (JoyStickXValue < 0.0f) {
    if (rig != nullptr) rig->FaceLeft();
    _currentPlayerDirection = playerDirection::Left;
  }
  if (JoyStickXValue > 0.0f) {
    if (rig != nullptr) rig->FaceRight();
    _currentPlayerDirection = playerDirection::Right;
  }
  if (joyStickYValue < 0.0f) {
    if (rig != nullptr) rig->FaceDown();
    _currentPlayerDirection = playerDirection::Front;
  }
  if (joyStickYValue > 0.0f) {
    if (rig != nullptr) rig->FaceUp();
    _currentPlayerDirection = playerDirection::Back;
  }
  if (rig == nullptr) return;
  if (JoyStickXValue != 0.0f || joyStickYValue != 0.0f) {
    rig->Walk();
  } else {
    rig->Idle();
  }
}

// The fill is a fraction of full health: 75 shows as 0.5.
void PlayerController::upDateUIHealth(float value) {
  if (Image* gauge = _radialHealthImage.Get()) gauge->SetFillAmount(value / kFullHealth);
}

void PlayerController::PlaySound(SoundEffectType soundEffect) {
  if (AudioController::Instance != nullptr) AudioController::Instance->PlaySoundEffect(soundEffect);
}

}  // namespace hs
