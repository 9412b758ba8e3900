/*
 * Clears the animator's "Attacking" bool when the attack state is left.
 */
#include "world/stop_attacking.hpp"

#include "host/animation/animator.hpp"

namespace hs {

void StopAttacking::OnStateExit(Animator& animator) {
  animator.SetBool("Attacking", false);
}

}  // namespace hs
