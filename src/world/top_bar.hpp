#pragma once
// Drives the top bar's animation by the run, like BGdisable: "gameStart" false in
// GameNotPlaying, true in live play (GamePlaying or GameContinuePlaying), unchanged otherwise.
// Its animator is the one on its own object, taken when it is created.

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"

namespace hs {

class Animator;

class TopBar : public Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  ComponentHandle<Animator> _anims;
};

}  // namespace hs
