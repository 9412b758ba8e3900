#include "scenes/scene_registry.hpp"

#include <string>

#include "host/engine.hpp"
#include "host/platform_services.hpp"
#include "scenes/loading_scene.hpp"

namespace hs {

void RegisterScenes(Engine& engine, const PlatformServices& services) {
  (void)services;
  engine.Scenes().RegisterScene(std::string(kFirstSceneName),
                                [](Engine& e) { BuildLoadingScene(e); });
  // TODO(wire): register the "Game" scene builder (the run's world and its screens) once it exists.
}

}  // namespace hs
