#pragma once
// Whether the in-game screen is the one shown, for the joystick (the screen controller sits
// above the player and provides it; with none, the run has no screens and steering is free).

#include "host/core/provided.hpp"

namespace hs {

class IGameScreenQuery : public Provided<IGameScreenQuery> {
 public:
  virtual bool InGameScreenShown() const = 0;

 protected:
  ~IGameScreenQuery() = default;
};

}  // namespace hs
