#pragma once
// The fire button's charge, owned by the PlayerController and stepped first in its frame step
// (in every game state):
//   1. fireTime -= dt (it runs below 0 freely); at or below 0, canFire := true
//   2. charged: the button is interactable and the cooldown overlay's fill is 0; recharging: the
//      button is not interactable and the fill is fireTime / RECHARGE_TIME (1 right after a
//      shot, emptying linearly over 16 s)
// A shot spends the charge (Spend). The charge is never reset between runs: a recharge in
// progress when a run ends carries on into the next.

#include "host/core/component_handle.hpp"

namespace hs {

class Button;
class Image;

class FireButtonRecharge {
 public:
  static constexpr float RECHARGE_TIME = 16.0f;  // seconds

  // The fire button and its radial overlay (scene data; either may be missing).
  void SetButton(ComponentHandle<Button> button) { FireBallButton = button; }
  void SetCooldownImage(ComponentHandle<Image> image) { _fireButtonCooldownImage = image; }

  // Steps 1 and 2 above; `deltaTime` in seconds.
  void Update(float deltaTime);
  bool CanFire() const { return canFire; }
  // After a shot: not charged, RECHARGE_TIME to go. The button and overlay follow on the next
  // Update.
  void Spend();

  float FireTime() const { return fireTime; }
  // What step 2 shows on the overlay.
  float OverlayFill() const { return canFire ? 0.0f : fireTime / RECHARGE_TIME; }

 private:
  bool canFire = true;
  float fireTime = 0.0f;  // seconds left until charged
  ComponentHandle<Button> FireBallButton;
  ComponentHandle<Image> _fireButtonCooldownImage;
};

}  // namespace hs
