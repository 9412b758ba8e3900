/*
 * Collects the animators once in Start, then copies the world's run state into the first one's
 * "gameStart" flag on each Update.
 */
#include "world/bg_disable.hpp"

#include "host/animation/animator.hpp"
#include "host/core/scene_object.hpp"
#include "world/world_controller.hpp"

namespace hs {

void BGdisable::Start() {
  std::vector<Animator*> found;
  Object().GetComponentsInChildren<Animator>(found, true);
  _anims.clear();
  for (Animator* animator : found) _anims.emplace_back(animator);
}

void BGdisable::Update() {
  const WorldController* world = WorldController::Instance;
  if (world == nullptr || _anims.empty()) return;
  // If the first animator is gone, nothing is driven; the later ones are no fallback.
  Animator* animator = _anims.front().Get();
  if (animator == nullptr) return;
  if (world->GameState() == WorldController::GameStateType::GameNotPlaying) {
    animator->SetBool("gameStart", false);
  } else if (world->IsLivePlay()) {
    animator->SetBool("gameStart", true);
  }
}

}  // namespace hs
