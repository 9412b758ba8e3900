#include "scenes/scene_registry.hpp"

#include <string>

#include "host/core/engine.hpp"
#include "host/services/platform_services.hpp"
#include "scenes/debug_object.hpp"
#include "scenes/game_controllers.hpp"
#include "scenes/game_scene.hpp"
#include "scenes/loading_scene.hpp"
#include "scenes/run_screens.hpp"

namespace hs {

void RegisterScenes(Engine& engine, const PlatformServices& services,
                    const SceneOptions& options) {
  const bool diagnostics = options.diagnostics;
  engine.Scenes().RegisterScene(std::string(kFirstSceneName), [&services, diagnostics](Engine& e) {
    if (diagnostics) BuildDebugObject(e, services);
    BuildLoadingScene(e);
  });
  // The controllers come first: the save file is loaded before anything reads the record.
  engine.Scenes().RegisterScene(std::string(kGameSceneName), [&services](Engine& e) {
    BuildGameControllers(e, services);
    BuildGameScene(e, services);
    // The run screens go on the in-game canvas, above its controls; they start the runs.
    if (SceneObject* canvas = e.FindObject("Canvas")) BuildRunScreens(e, *canvas, services);
  });
}

}  // namespace hs
