#pragma once
// Drives the background's animation by the run: "gameStart" goes false when the world is in
// GameNotPlaying and true in live play (GamePlaying or GameContinuePlaying); every other state
// leaves it as it was. On its first frame it collects every animator on its object and below;
// only the first is driven.

#include <vector>

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"

namespace hs {

class Animator;

class BGdisable : public Component {
 public:
  void Start() override;
  void Update() override;

  int AnimatorCount() const { return static_cast<int>(_anims.size()); }

 private:
  std::vector<ComponentHandle<Animator>> _anims;
};

}  // namespace hs
