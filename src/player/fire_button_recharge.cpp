/*
 * Runs the fire button's charge countdown and mirrors it onto the button and overlay, looking both
 * up again on each call because either may be missing.
 */
#include "player/fire_button_recharge.hpp"

#include "host/ui/button.hpp"
#include "host/ui/image.hpp"

namespace hs {

void FireButtonRecharge::Update(float deltaTime) {
  fireTime -= deltaTime;
  if (fireTime <= 0.0f) canFire = true;
  Button* button = FireBallButton.Get();
  Image* overlay = _fireButtonCooldownImage.Get();
  if (button != nullptr) button->SetInteractable(canFire);
  // 0.0625 is 1/16, so 4 s left gives a fill of 0.25.
  if (overlay != nullptr) overlay->SetFillAmount(canFire ? 0.0f : fireTime * 0.0625f);
}

void FireButtonRecharge::Spend() {
  canFire = false;
  fireTime = RECHARGE_TIME;
}

}  // namespace hs
