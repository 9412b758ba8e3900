#pragma once
// Small types shared by the tween classes.

#include <cstdint>

namespace hs {

// Which clock advances a tween (or a whole sequence; its steps follow the sequence).
enum class TweenUpdate : std::uint8_t {
  GameTime,  // Time::DeltaTime: scaled and capped; frozen at time scale 0
  RealTime,  // Time::UnscaledDeltaTime: runs while the game is paused
  Manual,    // never stepped by the engine; the owner calls TweenHandle::ManualStep
};

// How a rotation tween reaches its Euler angles.
enum class RotateMode : std::uint8_t {
  Shortest,   // each axis turns at most 180 degrees (350 -> 10 turns +20)
  Beyond360,  // the angles are interpolated as numbers (0 -> -360 is one full turn)
};

// A caller-chosen tag for killing a group of tweens at once; 0 means none.
using TweenId = std::uint64_t;

}  // namespace hs
