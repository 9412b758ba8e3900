#pragma once
// The "gameStart" state machines of the Game scene's background and top bar; BGdisable and
// TopBar (world/) set the bool, true once a run goes live and false back at the menu:
//
//   Background  "Dusk" (default) <-> "Lit": every sprite of the animator's object and below is
//               tinted from kDuskTint up to white while gameStart holds, and back down when it
//               is cleared, each over kTintSeconds.
//   TopBar      "Hidden" (default) <-> "Shown": the animator's rect slides from kTopBarHiddenY
//               canvas units above its place down to it while gameStart holds, and back up when
//               it is cleared, each over kSlideSeconds.
//
// The moves run on real time, so a bar or a backdrop left mid-way when the game is paused (the
// game-over screen stops game time) still comes to rest. Neither machine has frames: they never
// set a sprite. An animator tells no behaviour about the state it starts in, so the scene builds
// both objects in the look of the default state (Rest*).

#include <memory>

#include "util/color.hpp"

namespace hs {

class AnimatorController;
class SceneObject;

class SceneryAnimators {
 public:
  static constexpr Color kDuskTint{0.62f, 0.58f, 0.74f, 1.0f};  // multiplies the backdrop's art
  static constexpr float kTintSeconds = 0.6f;                    // real seconds
  static constexpr float kTopBarHiddenY = 90.0f;  // canvas units above its place
  static constexpr float kSlideSeconds = 0.35f;   // real seconds

  // Shared for the process; null (logged once) if a description is faulty.
  static std::shared_ptr<const AnimatorController> Background();
  static std::shared_ptr<const AnimatorController> TopBar();

  // The default states' looks: the sprites of `background` and below dusk-tinted (each keeps
  // its alpha); the rect of `topBar` raised out of view.
  static void RestBackground(SceneObject& background);
  static void RestTopBar(SceneObject& topBar);
};

}  // namespace hs
