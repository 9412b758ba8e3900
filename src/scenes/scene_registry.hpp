#pragma once
// The game's scenes, registered by name with the engine's scene manager. The app registers them
// once at start and opens the first.

#include <string_view>

namespace hs {

class Engine;
struct PlatformServices;

// The scene the process opens with.
inline constexpr std::string_view kFirstSceneName = "Loading";
// The scene the loading scene hands over to.
inline constexpr std::string_view kGameSceneName = "Game";

struct SceneOptions {
  // The first scene makes the "Debug" object (scenes/debug_object.hpp) before anything else.
  bool diagnostics = false;
};

// Registers every scene; `services` must outlive the engine.
void RegisterScenes(Engine& engine, const PlatformServices& services,
                    const SceneOptions& options = {});

}  // namespace hs
