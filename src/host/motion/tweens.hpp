#pragma once
// Ready-made tweens of scene objects: the calls game code makes. Each tween is tied to its object
// (it ends quietly when the object is destroyed; Kill(object) finds it), plays on game time
// with the default ease (easing.hpp) unless told otherwise, and begins after its delay from the
// value the property has then.
//
//   Tweens::LocalScale(content, {1, 1, 1}, 0.14f).SetEase(Ease::OutBack).SetUpdate(true);
//   Tweens::ShakePosition(camera, 0.3f, 0.2f).OnComplete([this] { DoneShaking(); });
//
// Positions are world units; angles Euler degrees. Punches and shakes act on the local
// position, local scale and local Euler angles, and end exactly on the value they started from.
// A float strength shakes position and scale in the XY plane and rotation about Z (the game is
// 2D); pass a Vector3 for other axes.
//
// An object that is already being destroyed gets no tween (a null handle). Objects of an engine
// share that engine's TweenManager (tween_manager.hpp), which is made on first use.

#include <functional>

#include "host/motion/tween_handle.hpp"
#include "host/motion/tween_manager.hpp"
#include "host/motion/tween_sequence.hpp"
#include "host/motion/tween_target.hpp"
#include "util/vector.hpp"

namespace hs {

class Component;
class Engine;
class SceneObject;

struct PunchSettings {
  int vibrato = 10;         // swings over the duration
  float elasticity = 1.0f;  // 0..1: how far each swing goes past the start
};

struct ShakeSettings {
  int vibrato = 10;          // random points visited over the duration
  float randomness = 90.0f;  // degrees, 0..180: spread of each new direction
  bool fadeOut = true;       // the shake dies down towards the end
};

class Tweens {
 public:
  static TweenHandle Move(SceneObject& object, Vector3 to, float duration);
  static TweenHandle LocalMove(SceneObject& object, Vector3 to, float duration);
  static TweenHandle LocalScale(SceneObject& object, Vector3 to, float duration);
  static TweenHandle LocalScale(SceneObject& object, float uniform, float duration);
  // World rotation: starts from the world Euler angles as read back (each in [0, 360)).
  static TweenHandle Rotate(SceneObject& object, Vector3 eulerTo, float duration,
                            RotateMode mode = RotateMode::Shortest);
  // Local rotation: starts from the local Euler angles as last set.
  static TweenHandle LocalRotate(SceneObject& object, Vector3 eulerTo, float duration,
                                 RotateMode mode = RotateMode::Shortest);

  static TweenHandle PunchPosition(SceneObject& object, Vector3 punch, float duration,
                                   PunchSettings settings = {});
  static TweenHandle PunchScale(SceneObject& object, Vector3 punch, float duration,
                                PunchSettings settings = {});
  static TweenHandle PunchRotation(SceneObject& object, Vector3 punchDegrees, float duration,
                                   PunchSettings settings = {});

  static TweenHandle ShakePosition(SceneObject& object, float duration, Vector3 strength,
                                   ShakeSettings settings = {});
  static TweenHandle ShakePosition(SceneObject& object, float duration, float strength,
                                   ShakeSettings settings = {});
  static TweenHandle ShakeScale(SceneObject& object, float duration, Vector3 strength,
                                ShakeSettings settings = {});
  static TweenHandle ShakeScale(SceneObject& object, float duration, float strength,
                                ShakeSettings settings = {});
  static TweenHandle ShakeRotation(SceneObject& object, float duration, Vector3 strengthDegrees,
                                   ShakeSettings settings = {});
  static TweenHandle ShakeRotation(SceneObject& object, float duration, float strengthDegrees,
                                   ShakeSettings settings = {});

  // Any float, Vector2, Vector3 or Color property reached through a getter and a setter, tied
  // to `target` (an object or a component; the getter and setter may use it freely while it
  // lives). Example: Tweens::To(*this, [this] { return _level; },
  //                               [this](float v) { _level = v; }, 1.0f, 0.5f);
  template <class T, class G, class S>
  static TweenHandle To(TweenTarget target, G&& getter, S&& setter, const T& end,
                        float duration);
  static TweenHandle Float(TweenTarget target, std::function<float()> getter,
                           std::function<void(float)> setter, float to, float duration);

  // A sequence tied to `owner` (usually the component building it): it ends quietly when the
  // owner is gone, so its callbacks never reach a destroyed component.
  static TweenSequence Sequence(TweenTarget owner);

  // Ends the tweens acting on `target` (see TweenManager::Kill); returns how many.
  static int Kill(TweenTarget target, bool complete = false);
  static bool IsTweening(TweenTarget target);

  // The manager serving `target`'s engine, or null when the target is gone (or names nothing).
  static TweenManager* ManagerOf(const TweenTarget& target);
};

template <class T, class G, class S>
TweenHandle Tweens::To(TweenTarget target, G&& getter, S&& setter, const T& end, float duration) {
  TweenManager* manager = ManagerOf(target);
  if (manager == nullptr) return {};
  return manager->To<T>(target, std::forward<G>(getter), std::forward<S>(setter), end, duration);
}

}  // namespace hs
