#include "scenes/loading_scene.hpp"

#include "host/render/camera.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/core/engine.hpp"
#include "host/ui/image.hpp"
#include "host/core/rect_transform.hpp"
#include "host/services/sprite.hpp"
#include "progression/load_scene_controller.hpp"
#include "util/color_extension.hpp"

namespace hs {

namespace {

constexpr Vector2 kReferenceResolution{960.0f, 640.0f};  // canvas units
constexpr float kLogoSize = 192.0f;                      // canvas units: the 48 px logo at 4x
constexpr const char* kBackgroundHex = "#141024";        // the harbour's night sky

}  // namespace

void BuildLoadingScene(Engine& engine, const LoadingSceneOptions& options) {
  SceneObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.AddComponent<Camera>().SetBackgroundColor(
      ColorExtension::HexToColor(kBackgroundHex));

  SceneObject& canvasObject = engine.CreateObject("Canvas");
  RectTransform::Attach(canvasObject);
  canvasObject.AddComponent<Canvas>();
  auto& scaler = canvasObject.AddComponent<CanvasScaler>();
  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution(kReferenceResolution);
  scaler.SetMatchWidthOrHeight(0.5f);

  RectTransform& logoRect =
      RectTransform::Create(canvasObject, "Logo", {.sizeDelta = {kLogoSize, kLogoSize}});
  auto& logo = logoRect.Object().AddComponent<Image>();
  logo.SetSprite(SpriteLibrary::Shared().Find("logo_badge"));
  logo.SetPreserveAspect(true);

  // On a root of its own: the controller outlives the switch just long enough to remove itself.
  engine.CreateObject("LoadSceneController")
      .AddComponent<LoadSceneController>(logo, options.preparationReady);
}

}  // namespace hs
