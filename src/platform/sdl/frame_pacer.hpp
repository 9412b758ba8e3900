#pragma once
// Paces the frame loop to a target rate by sleeping (SDL_Delay) for the rest of each frame;
// it never busy-waits. Deadlines advance by whole periods so the average rate holds even though
// a sleep wakes to the millisecond; after a long stall (more than one period behind) the
// schedule restarts from now instead of rushing to catch up.

#include <cstdint>

namespace hs {

class FramePacer {
 public:
  // framesPerSecond > 0 paces to it; 0 leaves pacing to the display (vertical sync).
  void SetTarget(int framesPerSecond);
  int Target() const { return _fps; }
  // Sleeps until the next frame is due. Returns immediately with no target.
  void Wait();

 private:
  int _fps = 60;
  std::uint64_t _deadline = 0;  // performance-counter ticks; 0: not started
};

}  // namespace hs
