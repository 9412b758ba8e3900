#pragma once
// The player's character on the quay. Zombies hurt it through IDamagable; the in-game buttons
// call Attack(), fireBullet() and fireCatapolt(); the world resets it between runs (startGame)
// and ends the run when getHealth() reaches 0.
//
// FRAME STEP (Update), in every game state, in this order:
//   1-2. the fire button's recharge and its overlay (FireButtonRecharge)
//   3.   facing and walk/idle from the joystick's axes (setPlayerDirection)
//   4.   position += (X, Y, 0) x _Speed x dt
//   5.   kept inside the walkable area (walkable_area.hpp)
//   6.   the radial health gauge shows _Health / 150
//
// Facing: x < 0 left, x > 0 right, then y < 0 down (Front), y > 0 up (Back); later ones win, so a
// diagonal push faces vertically. No push leaves the facing as it was.
//
// The body is a CharacterRig found in the player's hierarchy on the first frame; the sword
// hit-box is an Attack on the rig's sword. A charge in progress is not reset between runs.

#include <cstdint>

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "player/fire_button_recharge.hpp"
#include "player/idamagable.hpp"
#include "progression/audio_asset.hpp"

namespace hs {

class Button;
class CharacterRig;
class Image;
class JoystickController;

class PlayerController : public Component, public IDamagable {
 public:
  enum class playerDirection : std::uint8_t { Front = 0, Back = 1, Left = 2, Right = 3 };

  static constexpr float kFullHealth = 150.0f;
  static constexpr float RECHARGE_TIME = FireButtonRecharge::RECHARGE_TIME;  // seconds

  // Values set with the scene.
  struct Settings {
    float speed = 3.5f;  // _Speed: world units per second at full deflection
    bool launchCatapult = false;
    ComponentHandle<Button> fireBallButton{};
    ComponentHandle<Image> fireButtonCooldownImage{};
    ComponentHandle<Image> radialHealthImage{};
    // The stick to read; when none is given, JoystickController::Instance.
    ComponentHandle<JoystickController> joystick{};
  };

  PlayerController() = default;
  explicit PlayerController(Settings settings);

  void Start() override;
  void Update() override;

  // ---- world ----
  float getHealth() const { return _Health; }
  // Rig faces down; position (0, 0, 0); health 150; direction Front.
  void startGame();
  void setHealth(int value) { _Health = static_cast<float>(value); }

  // ---- hit-boxes ----
  // Sound PlayerHit; health -= damagedelt; gauge follows.
  void Damage(float damagedelt) override;
  Side DamagableSide() const override { return Side::Player; }

  // ---- in-game buttons ----
  // Sound PlayerSwordSwipe; the rig swings its sword.
  void Attack();
  // A bullet from the pool when charged, then 16 s of recharge; nothing at all otherwise.
  void fireBullet();
  // Fires the scene's catapult; needs and spends no charge.
  void fireCatapolt();
  bool firedCatapolt() const { return launchCatapult; }
  void SetLaunchCatapult(bool launch) { launchCatapult = launch; }

  // ---- frame step pieces ----
  void setPlayerDirection(float JoyStickXValue, float joyStickYValue);
  void upDateUIHealth(float value);
  playerDirection GetDirection() const { return _currentPlayerDirection; }

  // ---- read-outs ----
  float Speed() const { return _Speed; }
  void SetSpeed(float unitsPerSecond) { _Speed = unitsPerSecond; }
  bool CanFire() const { return _recharge.CanFire(); }
  float FireTime() const { return _recharge.FireTime(); }
  const FireButtonRecharge& Recharge() const { return _recharge; }
  CharacterRig* Rig() const { return _characterControls.Get(); }
  void SetJoystick(ComponentHandle<JoystickController> joystick) { _joystick = joystick; }

 private:
  void FindRig();
  JoystickController* Joystick() const;
  // Through AudioController::Instance; silent without one.
  static void PlaySound(SoundEffectType soundEffect);

  float _Speed = 3.5f;  // world units per second
  float _Health = 0.0f;
  playerDirection _currentPlayerDirection = playerDirection::Front;
  FireButtonRecharge _recharge;  // canFire, fireTime, the button and its overlay
  ComponentHandle<CharacterRig> _characterControls;
  bool launchCatapult = false;
  ComponentHandle<Image> _radialHealthImage;
  ComponentHandle<JoystickController> _joystick;
};

}  // namespace hs
