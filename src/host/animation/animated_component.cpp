/*
 * Ties a component to its engine's AnimationSystem, registering it on construction and
 * unregistering it on destruction.
 */
#include "host/animation/animated_component.hpp"

#include "host/animation/animation_system.hpp"
#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"

namespace hs {

AnimatedComponent::AnimatedComponent() {
  if (AnimationSystem* system = AnimationSystem::Of(GetEngine())) {
    system->Register(*this);
  } else {
    // Static, so one warning serves the whole process.
    static bool warned = false;
    if (!warned) {
      warned = true;
      LogStream::LogWarning("'" + Object().Name() +
                            "': no AnimationSystem was made for this engine, so animators, "
                            "rigs and particles do not advance.");
    }
  }
}

AnimatedComponent::~AnimatedComponent() {
  // Null also when the system was destroyed first, since its destructor clears this pointer.
  if (_system != nullptr) _system->Unregister(*this);
}

}  // namespace hs
