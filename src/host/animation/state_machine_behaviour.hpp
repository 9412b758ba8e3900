#pragma once
// Game logic attached to a state of an AnimatorController, told when an animator enters and
// leaves that state (by a transition or by Play). One instance is shared by every animator that
// uses the controller, so keep per-character data on the animator's objects, not here:
//
//   class StopAttacking : public StateMachineBehaviour {
//     void OnStateExit(Animator& animator) override { animator.SetBool("Attacking", false); }
//   };
//
// Calls are guarded: an exception is logged and the animator goes on. A behaviour should not
// Play another state from these calls; if it does, the later state wins and the earlier one's
// OnStateEnter is skipped.

namespace hs {

class Animator;

class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}
};

}  // namespace hs
