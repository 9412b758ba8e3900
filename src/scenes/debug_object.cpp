#include "scenes/debug_object.hpp"

#include "diagnostics/debug.hpp"
#include "diagnostics/debug_controller.hpp"
#include "diagnostics/debug_exception.hpp"
#include "diagnostics/debug_file.hpp"
#include "diagnostics/debug_fps.hpp"
#include "diagnostics/debug_screen.hpp"
#include "host/core/engine.hpp"
#include "host/core/rect_transform.hpp"
#include "host/services/platform_services.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "util/settings.hpp"

namespace hs {

namespace {

constexpr Vector2 kReferenceResolution{240.0f, 160.0f};  // canvas units

// The canvas child and the root rect the controller fills; returns the root.
SceneObject& BuildFrame(Engine& engine, SceneObject& debug, const Settings& settings) {
  SceneObject& canvasObject = engine.CreateObject("Debug Canvas", &debug);
  RectTransform::Attach(canvasObject);
  canvasObject.AddComponent<Canvas>().SetSortingOrder(kDebugCanvasSortingOrder);
  auto& scaler = canvasObject.AddComponent<CanvasScaler>();
  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(
      settings.GetVector2("debugController.referenceResolution", kReferenceResolution));
  scaler.SetMatchWidthOrHeight(0.5f);
  return RectTransform::Create(canvasObject, "Debug Root", {}).Object();
}

}  // namespace

bool CarriesDiagnostics(GameController::BuildType build, bool headless, bool debugOverlaysAsked) {
  if (build == GameController::BuildType::PublishBuild) return false;
  return !headless || debugOverlaysAsked;
}

void BuildDebugObject(Engine& engine, const PlatformServices& services) {
  if (engine.FindObjectOfType<DebugException>(true) != nullptr) return;  // kept from a load before
  const Settings none;
  const Settings& s = services.settings != nullptr ? *services.settings : none;
  // Held back until the whole object is built: the controller's groups exist before the overlays
  // place themselves, and the capture finds the file and the log beside it.
  Engine::BuildScope scope(engine);
  SceneObject& debug = engine.CreateObject("Debug");
  engine.DontDestroyOnLoad(debug);
  SceneObject& root = BuildFrame(engine, debug, s);
  // The file comes first: from here on the facade may be used (its first message looks the file
  // up), so reading the settings below may warn.
  const bool canWrite = services.storage != nullptr && services.localClock != nullptr;
  if (canWrite) {
    debug.AddComponent<DebugFile>(*services.storage, *services.localClock,
                                  DebugFile::ConfigFromSettings(s));
  }
  debug.AddComponent<DebugController>(
      DebugController::ConfigFromSettings(s, {.root = ObjectHandle(&root)}));
  if (services.device != nullptr) {
    debug.AddComponent<DebugFPS>(*services.device, DebugFPS::ConfigFromSettings(s));
  }
  debug.AddComponent<DebugScreen>(DebugScreen::ConfigFromSettings(s));
  debug.AddComponent<DebugException>();
  if (!canWrite) Debug::LogWarning("Debug: no data folder or local clock; no log file this run.");
}

}  // namespace hs
