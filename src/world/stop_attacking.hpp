#pragma once
// The behaviour on the zombie's attack state: leaving that state (at the clip's end, or cut
// short by death) clears the animator's "Attacking" bool, which is what lets the zombie walk
// again after a strike.

#include "host/animation/state_machine_behaviour.hpp"

namespace hs {

class StopAttacking : public StateMachineBehaviour {
 public:
  void OnStateExit(Animator& animator) override;
};

}  // namespace hs
