#pragma once
// Whether the pause screen may open, told by the world on every state entry (not during the
// start, continue and game-over animations). The pause screen sits above the world and provides
// it; with none (a scene without menus) there is nothing to tell.

#include "host/core/provided.hpp"

namespace hs {

class IPauseScreen : public Provided<IPauseScreen> {
 public:
  virtual void SetPause(bool state) = 0;

 protected:
  ~IPauseScreen() = default;
};

}  // namespace hs
