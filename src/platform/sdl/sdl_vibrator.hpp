#pragma once
// Vibrator for the desktop: a short rumble on every attached game controller that has a motor;
// nothing when none is attached.

#include <SDL.h>

#include <vector>

#include "host/vibrator.hpp"

namespace hs {

class SdlVibrator final : public Vibrator {
 public:
  static constexpr Uint32 kRumbleMs = 400;

  SdlVibrator();
  ~SdlVibrator() override;
  SdlVibrator(const SdlVibrator&) = delete;
  SdlVibrator& operator=(const SdlVibrator&) = delete;

  void Vibrate() override;
  int ControllerCount() const { return static_cast<int>(_controllers.size()); }

 private:
  void RefreshControllers();

  std::vector<SDL_GameController*> _controllers;
  bool _ownsSubsystem = false;
};

}  // namespace hs
