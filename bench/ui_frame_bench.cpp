// The UI's cost per frame: a HUD-sized canvas (panels, buttons with labels, a radial ring)
// over a world of sprite renderers, with one finger held down; the event system routes it and
// the draw list builder turns the scene into the frame's draw list.
#include <benchmark/benchmark.h>

#include <string>

#include "host/ui/button.hpp"
#include "host/render/camera.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/draw/draw_list_builder.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/image.hpp"
#include "host/core/rect_transform.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/text.hpp"
#include "host/core/headless_runner.hpp"

namespace hs {
namespace {

// Fills the engine with a fixed scene before timing starts: one camera, a grid of sprites, and one
// canvas whose buttons each carry a stretched label. The benchmark varies only the number of
// buttons and keeps 200 sprites, so the difference between its two runs comes from the UI.
void BuildScene(Engine& engine, int elements, int sprites) {
  SceneObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.AddComponent<Camera>();
  for (int i = 0; i < sprites; ++i) {
    SceneObject& o = engine.CreateObject("Zombie");
    // Rows of 20, one unit apart: sprite 45 lands at x = 5 - 10 = -5, y = 2 - 5 = -3.
    o.SetPosition({static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 5.0f, 0.0f});
    o.AddComponent<SpriteRenderer>().SetSortingOrder(i % 5);
  }
  SceneObject& canvasObject = engine.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>();
  auto& scaler = canvasObject.AddComponent<CanvasScaler>();
  scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.SetReferenceResolution({480, 320});
  scaler.SetMatchWidthOrHeight(0.5f);
  for (int i = 0; i < elements; ++i) {
    SceneObject& button = canvasObject.CreateChild("Button" + std::to_string(i));
    RectTransform& rect = RectTransform::Attach(button);
    rect.SetSizeDelta({40, 20});
    // Ten buttons a row. The 45 by 25 step exceeds the 40 by 20 size, so neighbours never overlap;
    // button 13 sits at (-85, -115).
    rect.SetAnchoredPosition(
        {static_cast<float>(i % 10) * 45.0f - 220.0f, static_cast<float>(i / 10) * 25.0f - 140.0f});
    auto& image = button.AddComponent<Image>();
    image.SetType(Image::Type::Filled);
    image.SetFillAmount(0.5f);
    button.AddComponent<Button>().OnClick().AddListener([] {});
    SceneObject& label = button.CreateChild("Label");
    RectTransform::Attach(label).SetAnchors({0, 0}, {1, 1});
    label.AddComponent<Text>().SetText("<b>Play</b> <#FFCC00FF>12</color>");
  }
}

void BM_UiFrame(benchmark::State& state) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  EventSystem events(engine);
  DrawListBuilder builder(engine);
  BuildScene(engine, static_cast<int>(state.range(0)), 200);
  // The press must come before the moves below, which reuse finger 0; it is never lifted, so the
  // finger stays down throughout the timing.
  engine.PushInput(
      InputEvent::Touch({.fingerId = 0, .phase = TouchPhase::Began, .x = 100, .y = 100}));
  runner.RunFrames(3);
  float x = 100.0f;
  for (auto _ : state) {
    // Moves the finger every frame, sweeping x from 100 up to 801 and then back to 100.
    x = x > 800.0f ? 100.0f : x + 1.0f;
    engine.PushInput(
        InputEvent::Touch({.fingerId = 0, .phase = TouchPhase::Moved, .x = x, .y = 100}));
    runner.Step();
    benchmark::DoNotOptimize(builder.List().CanvasItems().size());
  }
  // Items are buttons, not sprites, though the time includes both.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UiFrame)->Arg(20)->Arg(100);

}  // namespace
}  // namespace hs
