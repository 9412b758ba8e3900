#pragma once
// Frame stages: the slots where other parts of the engine plug into the frame loop.
// The full frame order is documented in engine.hpp. Stages of one phase run in the order they
// were added.

#include <cstdint>

namespace hs {

class Engine;

enum class FramePhase : std::uint8_t {
  Input,     // after the input state is rebuilt and pauses dispatched (e.g. the UI event system)
  Triggers,  // after pending Starts, before Updates (2D trigger contacts)
  Tweens,    // after scheduled calls (tweens)
  Late,      // after tweens, before deferred destroys (animators, particles, camera follow)
  Draw,      // after destroys and scene switches (building the draw list)
};

inline constexpr int kFramePhaseCount = 5;

class IFrameStage {
 public:
  virtual ~IFrameStage() = default;
  virtual void RunStage(Engine& engine) = 0;
};

using StageId = std::uint32_t;  // 0 is never issued

}  // namespace hs
