#pragma once
// Vibrator for the desktop: a short rumble on every attached game controller that has a motor;
// nothing when none is attached.

#include <cstdint>
#include <vector>

#include "host/services/vibrator.hpp"

typedef struct _SDL_GameController SDL_GameController;

namespace hs {

class SdlVibrator final : public Vibrator {
 public:
  static constexpr std::uint32_t kRumbleMs = 400;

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
