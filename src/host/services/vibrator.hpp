#pragma once
// One short buzz of the device: the phone's vibration motor, a gamepad's rumble on the desktop,
// or nothing where there is neither. Whether the player allows it is the caller's check.

namespace hs {

class Vibrator {
 public:
  virtual ~Vibrator() = default;
  virtual void Vibrate() = 0;
};

}  // namespace hs
