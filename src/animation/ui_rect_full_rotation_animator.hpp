#pragma once
// A full turn of its own UI element, once per cycle at constant speed (defaults: Linear, 4 s,
// no rest): its world rotation goes to -360 degrees on the chosen axis (Forwards) or +360
// (Backwards), 0 on the others, turning beyond 360 rather than the shortest way. The target is
// worked out once per run, after the start delay; each turn starts from the angles as read back
// (so an element at 45 degrees first turns from 45 to -360, later ones from 0). The resting
// angles are the world Euler angles at Awake; the restore turns back to them the shortest way.

#include <cstdint>

#include "animation/timed_animator.hpp"
#include "host/core/rect_transform.hpp"
#include "util/vector.hpp"

namespace hs {

class UIRectFullRotationAnimator : public TimedAnimator {
 public:
  enum class RotateDirectionType : std::uint8_t { Forwards, Backwards };
  enum class RotateAxisType : std::uint8_t { X, Y, Z };

  UIRectFullRotationAnimator();

  RotateDirectionType GetRotateDirectionType() const { return _rotateDirectionType; }
  void SetRotateDirectionType(RotateDirectionType type) { _rotateDirectionType = type; }
  RotateAxisType GetRotateAxisType() const { return _rotateAxisType; }
  void SetRotateAxisType(RotateAxisType type) { _rotateAxisType = type; }
  Vector3 SourceRotation() const { return _sourceRotation; }

  void Awake() override;

 protected:
  void OnStartDelayOver() override;
  void AppendCycle(TweenSequence& sequence) override;
  float CycleLength() const override { return _duration + _nextAnimationDelay; }
  void AppendRestore(TweenSequence& sequence) override;

 private:
  RectTransform* _rectTransform;
  RotateDirectionType _rotateDirectionType = RotateDirectionType::Forwards;
  RotateAxisType _rotateAxisType = RotateAxisType::Z;
  Vector3 _sourceRotation{};
  Vector3 _target{};  // this run's turn
};

}  // namespace hs
