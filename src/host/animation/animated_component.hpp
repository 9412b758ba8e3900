#pragma once
// Base of the components the AnimationSystem steps in the Late stage (animators, character
// rigs, particle systems): after Updates, routines, scheduled calls and tweens, so they show
// what the game decided this frame. Derive and override Animate; the component joins the
// AnimationSystem of its engine when it is made (see animation_system.hpp).

#include "host/core/component.hpp"

namespace hs {

class AnimationSystem;
class Time;

class AnimatedComponent : public Component {
 public:
  ~AnimatedComponent() override;

  // One step, called once per frame while the component is enabled and active in hierarchy.
  // Each kind picks game or real time from `time`.
  virtual void Animate(const Time& time) = 0;
  // Called by the stage before it steps the members, whether they are stepped or not, for
  // each member whose object gained or lost a component since the stage last ran (the change
  // record's components): what a member found among its object's components (a renderer, say)
  // holds until then.
  virtual void ComponentsChanged() {}

 protected:
  AnimatedComponent();

 private:
  friend class AnimationSystem;
  AnimationSystem* _system = nullptr;
};

}  // namespace hs
