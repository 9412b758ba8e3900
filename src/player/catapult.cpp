/*
 * Passes fire requests to the animator on the same object, whether they come through FIre()
 * directly or from a launching player inside the trigger.
 */
#include "player/catapult.hpp"

#include "host/animation/animator.hpp"
#include "host/physics/collider_2d.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/scene_object.hpp"
#include "player/player_controller.hpp"

namespace hs {

void Catapolt::Awake() {
  _anim = ComponentHandle<Animator>(GetComponent<Animator>());
  if (!_anim) Debug::LogWarning("Catapolt '" + Object().Name() + "' has no animator to fire.");
}

void Catapolt::OnTriggerStay2D(Collider2D& other) {
  const PlayerController* player = other.Object().GetComponent<PlayerController>();
  if (player != nullptr && player->firedCatapolt()) FIre();
}

void Catapolt::FIre() {
  // The handle is asked at each call, so with no animator firing does nothing.
  if (Animator* anim = _anim.Get()) anim->SetTrigger("Fire");
}

}  // namespace hs
