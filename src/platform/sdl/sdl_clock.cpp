/*
 * Subtracts the counter value saved at construction as integers, then divides by the frequency, so
 * large counter values cost no precision.
 */
#include "platform/sdl/sdl_clock.hpp"

#include <SDL.h>

namespace hs {

SdlClock::SdlClock() : _origin(SDL_GetPerformanceCounter()) {}

double SdlClock::NowSeconds() const {
  return static_cast<double>(SDL_GetPerformanceCounter() - _origin) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace hs
