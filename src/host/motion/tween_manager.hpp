#pragma once
// The tween service of one engine: makes, pools and steps every tween, and finds them by target
// or id. It runs in the engine's Tweens stage (after scheduled calls, before the Late stages;
// engine.hpp has the whole frame order).
//
// One manager per engine, made on first use by Of(engine) and owned by the engine through its
// stage, so it lives exactly as long as the engine (components may still kill tweens in
// OnDestroy while the engine tears down). Call Of(engine) once while setting the game up, so the
// stage is in place before the first frame; a manager made during a frame steps from the next.
//
// Stepping, each frame:
//  - Root tweens are stepped in the order they were made; a sequence counts where it was made.
//  - Game-time tweens advance by Time::DeltaTime, real-time ones by Time::UnscaledDeltaTime,
//    Manual ones not at all.
//  - A tween made during a frame, before or during this stage, takes its first step in this
//    frame's stage with 0 seconds: it begins now (reads its start value; a zero-length tween
//    lands at once, before the frame is drawn) and moves from the next frame on. A tween made
//    between frames, or after this stage, steps by the whole delta of the next frame.
//  - Tweens made by callbacks during the stage are stepped in the same stage. A zero-time loop
//    (a callback that makes a tween whose callback makes another, forever) is cut after
//    kMaxNewTweensPerStage: the rest wait for the next frame, and an error is logged.
//
// Allocation: making a tween reuses a pooled one (the pool grows when all are in use); the
// callbacks' std::function may allocate for large captures. Stepping allocates nothing.
//
// Shakes draw from the manager's own seeded random source, so the gameplay random sequence does
// not depend on effects and headless runs replay the same shakes.

#include <functional>
#include <memory>
#include <vector>

#include "host/core/frame_stage.hpp"
#include "host/core/random.hpp"
#include "host/motion/tween.hpp"
#include "host/motion/tween_handle.hpp"
#include "host/motion/tween_sequence.hpp"
#include "host/motion/tween_target.hpp"
#include "host/motion/tween_value.hpp"

namespace hs {

class Engine;

class TweenManager {
 public:
  static constexpr int kMaxNewTweensPerStage = 4096;
  static constexpr std::uint64_t kShakeSeed = 0x5eed5ac3u;

  // The manager of `engine`, made (and its stage added) on first use.
  static TweenManager& Of(Engine& engine);
  // The manager of `engine` if one was made, else null.
  static TweenManager* Find(const Engine& engine);

  explicit TweenManager(Engine& engine);  // use Of(); public for make_shared
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // A property tween of type float, Vector2, Vector3 or Color: `getter` returns T, `setter`
  // takes T. The getter is read once, when the tween begins.
  template <class T, class G, class S>
  TweenHandle To(TweenTarget target, G&& getter, S&& setter, const T& end, float duration);
  // A rotation in Euler degrees.
  template <class G, class S>
  TweenHandle Rotate(TweenTarget target, G&& getter, S&& setter, Vector3 end, float duration,
                     RotateMode mode);
  // A punch of a Vector3 property; see punch_curve.hpp.
  template <class G, class S>
  TweenHandle Punch(TweenTarget target, G&& getter, S&& setter, Vector3 punch, float duration,
                    Tween::PunchShape shape);
  // A shake of a Vector3 property; see shake_path.hpp.
  template <class G, class S>
  TweenHandle Shake(TweenTarget target, G&& getter, S&& setter, Vector3 strength, float duration,
                    Tween::ShakeShape shape);
  TweenSequence CreateSequence();
  // A zero-length step for TweenSequence::AppendCallback.
  TweenHandle MakeCallbackStep(std::function<void()> call);

  // Kill every tween that acts on `target` (an object target also covers its components): root
  // tweens whose target it is, and whole sequences with a step that acts on it. With `complete`
  // each first jumps to its end. Returns how many were ended.
  int Kill(const TweenTarget& target, bool complete = false);
  int KillById(TweenId id, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const TweenTarget& target) const;
  // Active root tweens (sequences count once).
  int ActiveCount() const;
  int PooledCount() const { return static_cast<int>(_free.size()); }

  // The Tweens stage: steps every root tween by the given seconds of game and real time.
  void Step(float gameSeconds, float realSeconds);
  Random& ShakeRandom() { return _shakeRandom; }

 private:
  Tween& Make(Tween::Kind kind);
  TweenHandle MakeProperty(TweenTarget target, Tween::Getter getter, Tween::Setter setter,
                           TweenValue end, float duration, Tween::Curve curve);
  void Compact();
  void Release(Tween& tween);
  template <class F>
  int EndMatching(F&& matches, bool complete);

  Engine& _engine;
  Random _shakeRandom{kShakeSeed};
  std::vector<std::unique_ptr<Tween>> _all;  // every tween ever made (stable addresses)
  std::vector<Tween*> _free;
  std::vector<Tween*> _active;               // roots and not-yet-added steps, in making order
  bool _stepping = false;
  bool _guardTripped = false;
};

template <class T, class G, class S>
TweenHandle TweenManager::To(TweenTarget target, G&& getter, S&& setter, const T& end,
                             float duration) {
  return MakeProperty(
      target, [g = std::forward<G>(getter)]() { return TweenValueOf<T>::Pack(g()); },
      [s = std::forward<S>(setter)](const TweenValue& v) { s(TweenValueOf<T>::Unpack(v)); },
      TweenValueOf<T>::Pack(end), duration, Tween::Curve::Lerp);
}

template <class G, class S>
TweenHandle TweenManager::Rotate(TweenTarget target, G&& getter, S&& setter, Vector3 end,
                                 float duration, RotateMode mode) {
  return MakeProperty(
      target, [g = std::forward<G>(getter)]() { return TweenValueOf<Vector3>::Pack(g()); },
      [s = std::forward<S>(setter)](const TweenValue& v) { s(TweenValueOf<Vector3>::Unpack(v)); },
      TweenValueOf<Vector3>::Pack(end), duration,
      mode == RotateMode::Shortest ? Tween::Curve::ShortestAngle : Tween::Curve::Lerp);
}

template <class G, class S>
TweenHandle TweenManager::Punch(TweenTarget target, G&& getter, S&& setter, Vector3 punch,
                                float duration, Tween::PunchShape shape) {
  TweenHandle h = MakeProperty(
      target, [g = std::forward<G>(getter)]() { return TweenValueOf<Vector3>::Pack(g()); },
      [s = std::forward<S>(setter)](const TweenValue& v) { s(TweenValueOf<Vector3>::Unpack(v)); },
      TweenValueOf<Vector3>::Pack(punch), duration, Tween::Curve::Punch);
  if (Tween* t = h.Get()) t->SetPunch(shape);
  return h;
}

template <class G, class S>
TweenHandle TweenManager::Shake(TweenTarget target, G&& getter, S&& setter, Vector3 strength,
                                float duration, Tween::ShakeShape shape) {
  TweenHandle h = MakeProperty(
      target, [g = std::forward<G>(getter)]() { return TweenValueOf<Vector3>::Pack(g()); },
      [s = std::forward<S>(setter)](const TweenValue& v) { s(TweenValueOf<Vector3>::Unpack(v)); },
      TweenValueOf<Vector3>::Pack(strength), duration, Tween::Curve::Shake);
  if (Tween* t = h.Get()) t->SetShake(shape);
  return h;
}

}  // namespace hs
