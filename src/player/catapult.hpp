#pragma once
// The catapult on the quay: a piece of scenery with its own animation. FIre() fires its
// animator's "Fire" trigger; the catapult button calls it at any time, and it fires by itself
// every physics step a player whose launch flag is set (firedCatapolt) stands in its trigger.

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"

namespace hs {

class Animator;

class Catapolt : public Component {
 public:
  // Takes the animator on its own object.
  void Awake() override;
  void OnTriggerStay2D(Collider2D& other) override;

  void FIre();

 private:
  ComponentHandle<Animator> _anim;
};

}  // namespace hs
