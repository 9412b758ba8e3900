#include "scenes/debug_object.hpp"

#include "diagnostics/debug.hpp"
#include "diagnostics/debug_exception.hpp"
#include "diagnostics/debug_file.hpp"
#include "host/core/engine.hpp"
#include "host/services/platform_services.hpp"
#include "util/settings.hpp"

namespace hs {

bool CarriesDiagnostics(GameController::BuildType build, bool headless, bool debugOverlaysAsked) {
  if (build == GameController::BuildType::PublishBuild) return false;
  return !headless || debugOverlaysAsked;
}

void BuildDebugObject(Engine& engine, const PlatformServices& services) {
  if (engine.FindObjectOfType<DebugException>(true) != nullptr) return;  // kept from a load before
  SceneObject& debug = engine.CreateObject("Debug");
  engine.DontDestroyOnLoad(debug);
  const bool canWrite = services.storage != nullptr && services.localClock != nullptr;
  if (canWrite) {
    const DebugFile::Config config = services.settings != nullptr
                                         ? DebugFile::ConfigFromSettings(*services.settings)
                                         : DebugFile::Config{};
    debug.AddComponent<DebugFile>(*services.storage, *services.localClock, config);
  }
  debug.AddComponent<DebugException>();
  // Only now may the facade be used: its first message looks the file up.
  if (!canWrite) Debug::LogWarning("Debug: no data folder or local clock; no log file this run.");
}

}  // namespace hs
