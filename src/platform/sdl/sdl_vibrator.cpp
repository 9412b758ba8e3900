/*
 * Rumbles the attached game controllers through SDL. Each Vibrate call first brings the list of
 * open controllers up to date, so plugging and unplugging needs no event handling here. The object
 * owns the controllers it opened and, if it had to start it, the SDL subsystem too.
 */
#include "platform/sdl/sdl_vibrator.hpp"

#include <SDL.h>

#include <algorithm>

namespace hs {

SdlVibrator::SdlVibrator() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) {
    // Remembered only on success, so the destructor never quits a subsystem that someone else
    // started.
    _ownsSubsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  }
}

SdlVibrator::~SdlVibrator() {
  // Controllers are closed before the subsystem they depend on may go.
  for (SDL_GameController* pad : _controllers) SDL_GameControllerClose(pad);
  if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlVibrator::Vibrate() {
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
  RefreshControllers();
  constexpr Uint16 kStrength = 0xC000;  // three quarters of the motors' range
  for (SDL_GameController* pad : _controllers) {
    SDL_GameControllerRumble(pad, kStrength, kStrength, kRumbleMs);
  }
}

// Drops unplugged controllers and opens newly attached ones.
void SdlVibrator::RefreshControllers() {
  std::erase_if(_controllers, [](SDL_GameController* pad) {
    if (SDL_GameControllerGetAttached(pad) == SDL_TRUE) return false;
    SDL_GameControllerClose(pad);
    return true;
  });
  const int joysticks = SDL_NumJoysticks();
  for (int i = 0; i < joysticks; ++i) {
    if (SDL_IsGameController(i) == SDL_FALSE) continue;
    // Device indices shift as controllers come and go, while an instance id stays with one
    // connection, so the id decides whether a controller is already open.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(i);
    const bool known = std::any_of(_controllers.begin(), _controllers.end(), [id](auto* pad) {
      return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
    });
    if (known) continue;
    if (SDL_GameController* pad = SDL_GameControllerOpen(i)) _controllers.push_back(pad);
  }
}

}  // namespace hs
