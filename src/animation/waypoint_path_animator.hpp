#pragma once
// A property animator that walks a path of waypoints (Data records with Position, a scene
// object marking the waypoint; DelayUntilStart; Duration; EaseType): each cycle waits each
// waypoint's delay and moves there over its duration with its ease, from wherever the element
// is when the move begins, so the path chains waypoint to waypoint and the next cycle comes
// back to the first. Waypoint places are read when a cycle is built. A cycle lasts the sum of
// the delays and durations; there is no start delay. The restore is a zero-length move to the
// first waypoint, so a one-shot run ends there.
//
// An empty path does nothing: StartAnimation logs a warning and does not start. A waypoint
// whose marker is gone keeps its time in the cycle but moves nothing.

#include <string>
#include <vector>

#include "animation/looping_animator.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/scene_object.hpp"
#include "host/motion/tween_handle.hpp"

namespace hs {

template <class Data>
class WaypointPathAnimator : public LoopingAnimator {
 protected:
  WaypointPathAnimator() = default;

  // The waypoint list of the member (its own field).
  virtual const std::vector<Data>& Waypoints() const = 0;
  // A move of the element to the waypoint marked by `marker` over `duration`.
  virtual TweenHandle MoveTo(SceneObject& marker, float duration) = 0;
  // Steps between a waypoint's delay and its move (the image change of UI paths).
  virtual void AppendBeforeMove(TweenSequence& /*sequence*/, std::size_t /*index*/) {}

  bool CanAnimate() const override {
    if (!Waypoints().empty()) return true;
    Debug::LogWarning(TypeName() + ": no waypoints on \"" + Object().Name() + "\"; nothing to animate.",
                      Object());
    return false;
  }
  void AppendCycle(TweenSequence& sequence) override {
    const std::vector<Data>& points = Waypoints();
    for (std::size_t i = 0; i < points.size(); ++i) {
      const Data& point = points[i];
      sequence.AppendInterval(point.DelayUntilStart);
      AppendBeforeMove(sequence, i);
      if (SceneObject* marker = point.Position.Get()) {
        sequence.Append(MoveTo(*marker, point.Duration).SetEase(point.EaseType));
      } else {
        sequence.AppendInterval(point.Duration);
      }
    }
  }
  float CycleLength() const override {
    float length = 0.0f;
    for (const Data& point : Waypoints()) length += point.DelayUntilStart + point.Duration;
    return length;
  }
  void AppendRestore(TweenSequence& sequence) override {
    const std::vector<Data>& points = Waypoints();
    if (points.empty()) return;
    if (SceneObject* marker = points.front().Position.Get()) {
      sequence.Append(MoveTo(*marker, 0.0f).SetEase(points.front().EaseType));
    }
  }
};

}  // namespace hs
