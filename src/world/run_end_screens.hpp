#pragma once
// What the world asks of the screens when a run ends: the continue offer while it may still be
// taken, else the game-over screen. The screen controller sits above the world and provides
// it; with none (a scene without run screens) nothing is shown.

#include "host/core/provided.hpp"

namespace hs {

class IRunEndScreens : public Provided<IRunEndScreens> {
 public:
  virtual void ShowRunEndScreen() = 0;

 protected:
  ~IRunEndScreens() = default;
};

}  // namespace hs
