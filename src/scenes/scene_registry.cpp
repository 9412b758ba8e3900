#include "scenes/scene_registry.hpp"

#include "host/engine.hpp"
#include "host/platform_services.hpp"

namespace hs {

void RegisterScenes(Engine& engine, const PlatformServices& services) {
  (void)engine;
  (void)services;
  // TODO(wire): register the "Loading" scene builder (loading scene) and the "Game" scene builder
  // (the run's world and its screens) once they exist.
}

}  // namespace hs
