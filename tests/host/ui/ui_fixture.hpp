#pragma once
// Shared set-up of the UI tests: a headless engine with a given screen size and helpers that
// build canvases and elements.

#include <string>

#include "host/ui/canvas.hpp"
#include "host/ui/canvas_scaler.hpp"
#include "host/core/engine.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/headless_runner.hpp"

namespace hs::test {

class UiTest : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();

  // Reports a new screen size and runs a frame so the input state carries it.
  void Resize(int width, int height) {
    engine.PushInput(
        InputEvent::App({.kind = AppEventKind::Resize, .width = width, .height = height}));
    runner.Step();
  }

  // A root canvas; with a reference resolution it scales with the screen at match 0.5.
  Canvas& MakeCanvas(std::string name = "Canvas", Vector2 reference = {}) {
    SceneObject& object = engine.CreateObject(std::move(name));
    Canvas& canvas = object.AddComponent<Canvas>();
    if (reference.x > 0.0f) {
      auto& scaler = object.AddComponent<CanvasScaler>();
      scaler.SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
      scaler.SetReferenceResolution(reference);
      scaler.SetMatchWidthOrHeight(0.5f);
    }
    return canvas;
  }

  // A child element with a rect: centre anchors and pivot, at `position` with `size`.
  static RectTransform& MakeRect(SceneObject& parent, std::string name, Vector2 position,
                                 Vector2 size) {
    SceneObject& object = parent.CreateChild(std::move(name));
    RectTransform& rect = RectTransform::Attach(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
  }
};

}  // namespace hs::test
