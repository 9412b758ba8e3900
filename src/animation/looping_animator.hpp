#pragma once
// The shape every property animator shares: a looping attention animation on one property of
// its own element, run as cycles of tweens kept in step with a timer (a routine).
//
//   StartAnimation  nothing while a run is in progress; else starts the timer: the member's
//                   start delay (if it has one), then cycle after cycle, each a fresh tween
//                   sequence (the last one killed where it stands), the timer waiting exactly
//                   the cycle's length; after one cycle without Repeat the run stops itself
//   StopAnimation   nothing if the timer was never started; else stops it, kills the current
//                   sequence where it stands and plays the member's restore (a zero-length step
//                   back to the resting value captured when the component was created)
//   first frame     StartAnimation when AnimateOnStart
// With AnimateOnPause the tweens and the waits run on real time, so the animation plays while
// the game is paused; otherwise on game time (frozen at time scale 0). A stopped member may be
// started again (its start delay is waited again). Deactivating the element (which ends its
// routines) stops a run as StopAnimation does, so the member can be started again later.

#include "host/core/component.hpp"
#include "host/core/routine.hpp"
#include "host/motion/tween_sequence.hpp"

namespace hs {

class LoopingAnimator : public Component {
 public:
  void StartAnimation();
  void StopAnimation();

  bool Repeat() const { return _repeat; }
  void SetRepeat(bool repeat) { _repeat = repeat; }
  bool AnimateOnStart() const { return _animateOnStart; }
  void SetAnimateOnStart(bool animate) { _animateOnStart = animate; }
  bool AnimateOnPause() const { return _animateOnPause; }
  void SetAnimateOnPause(bool animate) { _animateOnPause = animate; }
  bool Animating() const { return _animating; }
  // The sequence of the current cycle, or of the last restore.
  const TweenSequence& AnimationSequence() const { return _animationSequence; }

  void Start() override;
  void OnDisable() override;

 protected:
  LoopingAnimator() = default;

  // Seconds waited once per run before the first cycle; below 0: none (waypoint members).
  virtual float StartDelay() const { return -1.0f; }
  // Called once per run, after the start delay.
  virtual void OnStartDelayOver() {}
  // Appends one cycle's steps to a fresh sequence (tied to this component, update mode set).
  virtual void AppendCycle(TweenSequence& sequence) = 0;
  // Seconds the timer waits per cycle.
  virtual float CycleLength() const = 0;
  // Whether that wait runs on real time (the double pulse always does).
  virtual bool CycleWaitsRealtime() const { return _animateOnPause; }
  // Appends the restore step to a fresh sequence.
  virtual void AppendRestore(TweenSequence& sequence) = 0;
  // False (having logged why) when the member cannot run: its target or its waypoints are
  // missing. Checked by StartAnimation.
  virtual bool CanAnimate() const { return true; }

 private:
  Routine Run();
  // A new sequence in place of the current one, which is killed where it stands - or, for the
  // next cycle (`nextCycle`), completed when this frame's step would end it anyway: the timer
  // resumes in the routines phase, before the tween stage of the same frame, and the two
  // clocks are meant to run in step.
  TweenSequence& FreshSequence(bool nextCycle);
  // The end of a run: not animating, the restore played.
  void EndRun();

  bool _repeat = true;
  bool _animateOnStart = false;
  bool _animateOnPause = false;
  bool _animating = false;
  bool _timerStarted = false;
  TweenSequence _animationSequence;
  RoutineHandle _timer;
};

}  // namespace hs
