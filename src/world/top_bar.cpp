/*
 * Each frame turns the world controller's game state into the "gameStart" bool of the top bar's
 * animator, writing nothing while the world or the animator is missing.
 */
#include "world/top_bar.hpp"

#include "host/animation/animator.hpp"
#include "host/core/scene_object.hpp"
#include "world/world_controller.hpp"

namespace hs {

void TopBar::Awake() {
  _anims = ComponentHandle<Animator>(GetComponent<Animator>());
}

void TopBar::Update() {
  const WorldController* world = WorldController::Instance;
  Animator* animator = _anims.Get();
  if (world == nullptr || animator == nullptr) return;
  if (world->GameState() == WorldController::GameStateType::GameNotPlaying) {
    animator->SetBool("gameStart", false);
  } else if (world->IsLivePlay()) {
    animator->SetBool("gameStart", true);
  }
}

}  // namespace hs
