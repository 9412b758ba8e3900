#include "scenes/scene_registry.hpp"

#include <string>

#include "host/engine.hpp"
#include "host/platform_services.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/loading_scene.hpp"

namespace hs {

void RegisterScenes(Engine& engine, const PlatformServices& services) {
  engine.Scenes().RegisterScene(std::string(kFirstSceneName),
                                [](Engine& e) { BuildLoadingScene(e); });
  engine.Scenes().RegisterScene(std::string(kGameSceneName),
                                [&services](Engine& e) { BuildGameScene(e, services); });
}

}  // namespace hs
