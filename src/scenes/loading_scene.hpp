#pragma once
// The first scene, "Loading": a dark background, the badge ("logo_badge") fading in at the centre,
// and the LoadSceneController that hands over to "Game" (progression/load_scene_controller.hpp).

#include <functional>

namespace hs {

class Engine;

struct LoadingSceneOptions {
  // Background work the game scene needs before it may show (see LoadSceneController); empty
  // when there is none.
  std::function<bool()> preparationReady;
};

// Builds the scene's objects into `engine`; meant as the "Loading" scene's builder.
void BuildLoadingScene(Engine& engine, const LoadingSceneOptions& options = {});

}  // namespace hs
