#pragma once
// A waypoint path of its own scene object's world position (see waypoint_path_animator.hpp):
// each waypoint's place is its marker's local position, used as a world position. Starts only
// by itself.

#include <vector>

#include "animation/transform_world_position_animator_data.hpp"
#include "animation/waypoint_path_animator.hpp"

namespace hs {

class TransformWorldPositionAnimator
    : public WaypointPathAnimator<TransformWorldPositionAnimatorData> {
 public:
  using Data = TransformWorldPositionAnimatorData;

  TransformWorldPositionAnimator() : _transform(&Object()) {}

  std::vector<Data>& DataArray() { return _transformWorldPositionAnimatorDataArray; }
  void SetDataArray(std::vector<Data> points) { _transformWorldPositionAnimatorDataArray = std::move(points); }

 protected:
  const std::vector<Data>& Waypoints() const override { return _transformWorldPositionAnimatorDataArray; }
  TweenHandle MoveTo(SceneObject& marker, float duration) override;

 private:
  SceneObject* _transform;
  std::vector<Data> _transformWorldPositionAnimatorDataArray;
};

}  // namespace hs
