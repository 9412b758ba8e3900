/*
 * Advances the frame clocks from one measured delta, reading a bad delta or scale as 0.
 */
#include "host/core/time.hpp"

#include <algorithm>
#include <cmath>

namespace hs {

void Time::SetTimeScale(float scale) {
  _timeScale = (std::isfinite(scale) && scale > 0.0f) ? scale : 0.0f;
}

void Time::BeginFrame(double unscaledDelta, double realtime) {
  if (!std::isfinite(unscaledDelta) || unscaledDelta < 0.0) unscaledDelta = 0.0;
  ++_frameCount;
  _unscaledDeltaTime = static_cast<float>(unscaledDelta);
  // The cap applies after scaling: a 0.5 s frame at scale 1 adds 1/3 s to game time but 0.5 s to
  // unscaled time.
  _deltaTime = std::min(static_cast<float>(unscaledDelta * _timeScale), kMaxDeltaTime);
  _unscaledTime += unscaledDelta;
  _gameTime += _deltaTime;
  // Keeps the clock from running backwards.
  _realtime = std::max(_realtime, realtime);
}

}  // namespace hs
