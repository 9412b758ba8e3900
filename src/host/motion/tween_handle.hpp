#pragma once
// A weak, generation-checked reference to a tween, with the fluent options game code sets right
// after making it:
//
//   Tweens::LocalScale(content, {1, 1, 1}, 0.14f).SetEase(Ease::OutBack).SetUpdate(true);
//
// Every operation on a handle whose tween has ended (completed, killed, recycled) or that was
// never set does nothing, so keeping a handle past its tween is harmless. Options take effect
// when set before the tween's first frame (delay) or at once (ease, update mode, callback, id).
// A handle to a step of a sequence can set that step's options before the sequence begins; the
// step then follows its sequence (update mode, kill, complete).

#include <functional>

#include "host/motion/easing.hpp"
#include "host/core/handle_registry.hpp"
#include "host/motion/tween_target.hpp"
#include "host/motion/tween_types.hpp"

namespace hs {

class Tween;

class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(const Tween* tween);

  // Made and neither completed nor killed (for a step: its sequence is active and the step has
  // not ended yet). Also true while it waits out its delay.
  bool IsActive() const;
  bool IsPlaying() const { return IsActive(); }
  bool IsNull() const { return _id.IsNull(); }

  TweenHandle& SetEase(Ease ease);
  // Seconds of waiting before the tween begins and reads its start value.
  TweenHandle& SetDelay(float seconds);
  TweenHandle& SetUpdate(TweenUpdate update);
  // true: real time (runs at time scale 0); false: game time.
  TweenHandle& SetUpdate(bool realTime);
  // Called once when the tween reaches its end (or is completed); not when killed, nor when its
  // target went away. Replaces an earlier callback.
  TweenHandle& OnComplete(std::function<void()> call);
  TweenHandle& SetId(TweenId id);
  // Ties the tween's life to `target` (ends quietly when it is gone) and lets
  // TweenManager::Kill(target) find it. Shortcuts set it already.
  TweenHandle& SetTarget(TweenTarget target);
  // The end value is added to the start value read when the tween begins.
  TweenHandle& SetRelative(bool relative = true);

  // Stops the tween; with `complete` it first jumps to the end (end value, remaining callbacks
  // of a sequence, OnComplete).
  void Kill(bool complete = false);
  void Complete();

  // For TweenUpdate::Manual tweens: advances by `seconds` and returns the seconds it did not use
  // (past its end). Other tweens are stepped by the engine; for them this does nothing.
  float ManualStep(float seconds);

  float Duration() const;  // seconds, without the delay; a sequence's whole length
  float Delay() const;
  float Elapsed() const;   // seconds run, delay included
  TweenId Id() const;

  Tween* Get() const;
  constexpr bool operator==(const TweenHandle&) const = default;

 protected:
  HandleId _id;
};

}  // namespace hs
