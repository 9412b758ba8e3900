#pragma once
// The real frame loop with no window and no audio: a manual clock and an Engine. In fixed-step
// mode (the default, 1/60 s) every frame covers exactly one step, so runs are deterministic;
// with fixedStep = 0 the caller says how long each frame took (tests of the delta cap, pauses).

#include "host/core/engine.hpp"
#include "host/core/manual_clock.hpp"

namespace hs {

class HeadlessRunner {
 public:
  static constexpr double kDefaultStep = 1.0 / 60.0;  // seconds

  explicit HeadlessRunner(EngineOptions options = {.fixedStep = kDefaultStep});

  Engine& GetEngine() { return _engine; }
  ManualClock& Clock() { return _clock; }

  // Advances the clock by the fixed step (or by 0 when stepping is off) and runs one frame.
  void Step();
  // Advances the clock by `seconds`, then runs one frame.
  void Step(double seconds);
  void RunFrames(int frames);

 private:
  ManualClock _clock;
  Engine _engine;
};

}  // namespace hs
