#pragma once
// Frame time as the game sees it. The engine advances it once at the start of every frame.
//
//   UnscaledDeltaTime  seconds of real time the frame covers (uncapped; the fixed step in
//                      fixed-step mode)
//   DeltaTime          TimeScale x UnscaledDeltaTime, capped at kMaxDeltaTime; 0 at time scale 0
//   GameTime           sum of DeltaTime since start-up (frozen at time scale 0)
//   RealtimeSinceStartup  real seconds since the engine was made (fixed-step: sum of steps)
//   TimeSinceLevelLoad game seconds since the current scene was activated (0 right after it)
//
// A change of TimeScale takes effect with the next frame's delta.

#include <cstdint>

namespace hs {

class Time {
 public:
  static constexpr float kMaxDeltaTime = 1.0f / 3.0f;  // seconds

  float DeltaTime() const { return _deltaTime; }
  float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  float TimeScale() const { return _timeScale; }
  // Negative or non-finite scales are treated as 0.
  void SetTimeScale(float scale);

  double GameTime() const { return _gameTime; }
  double UnscaledTime() const { return _unscaledTime; }
  double RealtimeSinceStartup() const { return _realtime; }
  float TimeSinceLevelLoad() const { return static_cast<float>(_gameTime - _levelLoadGameTime); }
  // Frames begun so far; 0 before the first frame, 1 during the first.
  std::int64_t FrameCount() const { return _frameCount; }

  bool IsFixedStep() const { return _fixedStep > 0.0; }
  double FixedStep() const { return _fixedStep; }  // seconds per frame; 0 when off

 private:
  friend class Engine;

  // Starts a frame covering `unscaledDelta` real seconds; `realtime` is seconds since start-up.
  void BeginFrame(double unscaledDelta, double realtime);
  void MarkLevelLoaded() { _levelLoadGameTime = _gameTime; }
  void SetFixedStep(double seconds) { _fixedStep = seconds > 0.0 ? seconds : 0.0; }

  float _deltaTime = 0.0f;
  float _unscaledDeltaTime = 0.0f;
  float _timeScale = 1.0f;
  double _gameTime = 0.0;
  double _unscaledTime = 0.0;
  double _realtime = 0.0;
  double _levelLoadGameTime = 0.0;
  double _fixedStep = 0.0;
  std::int64_t _frameCount = 0;
};

}  // namespace hs
