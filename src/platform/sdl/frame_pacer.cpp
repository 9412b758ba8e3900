/*
 * Keeps a running deadline in performance-counter ticks that Wait sleeps towards and then moves on
 * by one period.
 */
#include "platform/sdl/frame_pacer.hpp"

#include <SDL.h>

namespace hs {

void FramePacer::SetTarget(int framesPerSecond) {
  _fps = framesPerSecond > 0 ? framesPerSecond : 0;
  _deadline = 0;
}

void FramePacer::Wait() {
  if (_fps <= 0) return;
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t period = frequency / static_cast<std::uint64_t>(_fps);
  const std::uint64_t now = SDL_GetPerformanceCounter();
  if (_deadline == 0 || now > _deadline + period) {
    _deadline = now + period;  // first frame, or stalled: start again from now
    return;
  }
  if (now < _deadline) {
    // Division rounds down, so 5.7 ms left requests a 5 ms sleep, and under one millisecond skips
    // it.
    const std::uint64_t ms = (_deadline - now) * 1000u / frequency;
    if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
  }
  _deadline += period;
}

}  // namespace hs
