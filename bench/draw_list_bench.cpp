// A frame's worth of drawing data: world sprites, rich-text labels parsed and laid out, and the
// canvas images around them; and the draw list builder turning a field of walking characters
// and a HUD into such a list. Reports allocations per frame, which must be 0 once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "host/camera.hpp"
#include "host/canvas.hpp"
#include "host/draw_list.hpp"
#include "host/draw_list_builder.hpp"
#include "host/image.hpp"
#include "host/rect_transform.hpp"
#include "host/rich_text.hpp"
#include "host/sprite_renderer.hpp"
#include "host/text.hpp"
#include "host/text_layout.hpp"
#include "platform/headless/approximate_text_measurer.hpp"
#include "platform/headless/headless_runner.hpp"

namespace hs {
namespace {

void FillFrame(DrawList& list, std::vector<RichTextRun>& runs, TextLayout& layout,
               ITextMeasurer& measurer, const std::vector<std::string>& labels, int sprites) {
  list.Clear();
  for (int i = 0; i < sprites; ++i) {
    list.AddSprite({.sprite = i % 7,
                    .position = {static_cast<float>(i % 20), static_cast<float>(i / 20)},
                    .rotation = static_cast<float>(i),
                    .sortingLayer = static_cast<std::int16_t>(i % 3)});
  }
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const DrawRect rect{10.0f, 20.0f * static_cast<float>(i), 300.0f, 40.0f};
    RichText::Parse(labels[i], {.size = 24}, runs);
    layout.Layout(runs, rect, {}, measurer);
    list.PushClip(rect);
    list.AddImage({.sprite = 1, .rect = rect, .mode = ImageMode::Sliced});
    list.AddText(rect, {}, runs);
    list.PopClip();
  }
}

void BM_DrawListFrame(benchmark::State& state) {
  DrawList list;
  std::vector<RichTextRun> runs;
  TextLayout layout;
  ApproximateTextMeasurer measurer;
  std::vector<std::string> labels;
  for (int i = 0; i < 20; ++i) {
    labels.push_back("Score <b>" + std::to_string(i * 1234) + "</b> <#FFCC00FF>coins</color> " +
                     "<size=18>and a line long enough to wrap once</size>");
  }
  const int sprites = static_cast<int>(state.range(0));
  FillFrame(list, runs, layout, measurer, labels, sprites);  // warm-up
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    FillFrame(list, runs, layout, measurer, labels, sprites);
    benchmark::DoNotOptimize(list.CanvasItems().data());
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DrawListFrame)->Arg(200)->Arg(2000);

// `characters` rigs of six sprites (root, body with head and two arms, shadow) that all move
// every frame, and a HUD of 20 images and 10 labels: the moves and the builder are timed.
void BM_DrawListBuild(benchmark::State& state) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  DrawListBuilder builder(engine);
  SceneObject& cameraObject = engine.CreateObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.AddComponent<Camera>();
  std::vector<SceneObject*> roots;
  auto part = [](SceneObject& parent, const char* name, Vector3 at) -> SceneObject& {
    SceneObject& o = parent.CreateChild(name);
    o.SetLocalPosition(at);
    o.AddComponent<SpriteRenderer>();
    return o;
  };
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject& root = engine.CreateObject("Zombie");
    root.AddComponent<SpriteRenderer>();
    SceneObject& body = part(root, "Body", {0, 0.5f, 0});
    part(body, "Head", {0, 0.6f, 0});
    part(body, "ArmL", {-0.3f, 0.1f, 0}).SetLocalEulerAngles({0, 0, 20});
    part(body, "ArmR", {0.3f, 0.1f, 0}).SetLocalEulerAngles({0, 0, -20});
    part(root, "Shadow", {0, -0.1f, 0});
    roots.push_back(&root);
  }
  SceneObject& hud = engine.CreateObject("Hud");
  hud.AddComponent<Canvas>();
  for (int i = 0; i < 20; ++i) {
    SceneObject& icon = hud.CreateChild("Icon");
    RectTransform& rect = RectTransform::Attach(icon);
    rect.SetSizeDelta({30, 30});
    rect.SetAnchoredPosition({static_cast<float>(i) * 35.0f - 350.0f, 280.0f});
    icon.AddComponent<Image>();
    if (i % 2 == 0) {
      SceneObject& label = icon.CreateChild("Label");
      RectTransform::Attach(label).SetAnchors({0, 0}, {1, 1});
      label.AddComponent<Text>().SetText("<b>12</b>");
    }
  }
  runner.RunFrames(2);
  float t = 0.0f;
  auto move = [&] {
    t += 1.0f / 60.0f;
    for (std::size_t i = 0; i < roots.size(); ++i) {
      const float a = t + static_cast<float>(i) * 0.37f;
      roots[i]->SetPosition({6.0f * std::cos(a), 3.0f * std::sin(a), 0.0f});
    }
  };
  move();
  builder.Build();  // warm-up
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    move();
    const std::uint64_t before = bench::AllocationCount();
    builder.Build();
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(builder.List().Sprites().data());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawListBuild)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs
