#pragma once
// Starts the sound of the Game scene on its first frame, the way the age gate's set-up does once
// the player's age range is known: the saved music and effect volumes are applied, every track
// is stopped and the audio controller's first track starts its playlist. Does nothing without
// an audio controller.

#include "host/core/component.hpp"

namespace hs {

class OpeningMusic : public Component {
 public:
  void Start() override;
};

}  // namespace hs
