#pragma once
// Pins SDL to its display-less and sound-less drivers unless the environment chose others, so
// these tests run the same on a developer machine and on CI.

#include <SDL.h>

namespace hs::test {

inline void UseHeadlessSdlDrivers() {
  if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (!SDL_getenv("SDL_AUDIODRIVER")) SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

}  // namespace hs::test
