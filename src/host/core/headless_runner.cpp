/*
 * Moves the clock before stepping the engine, so a frame sees its own time; the other entry points
 * funnel into Step(seconds).
 */
#include "host/core/headless_runner.hpp"

namespace hs {

HeadlessRunner::HeadlessRunner(EngineOptions options) : _engine(_clock, options) {}

void HeadlessRunner::Step() {
  Step(_engine.GetTime().FixedStep());
}

void HeadlessRunner::Step(double seconds) {
  _clock.Advance(seconds);
  _engine.Step();
}

void HeadlessRunner::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

}  // namespace hs
