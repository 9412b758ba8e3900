// A frame's worth of drawing data: world sprites, rich-text labels parsed and laid out, and the
// canvas images around them; and the draw list builder turning a field of walking characters
// and a HUD into such a list. Reports allocations per frame, which must be 0 once warm.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "host/render/camera.hpp"
#include "host/ui/canvas.hpp"
#include "host/services/draw_list.hpp"
#include "host/draw/draw_list_builder.hpp"
#include "host/ui/image.hpp"
#include "host/core/rect_transform.hpp"
#include "host/services/rich_text.hpp"
#include "host/services/sprite.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/ui/text.hpp"
#include "host/services/text_layout.hpp"
#include "platform/headless/approximate_text_measurer.hpp"
#include "host/core/headless_runner.hpp"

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

// `characters` rigs of six sprites (root, body with head and two arms, shadow) and a HUD of 20
// images and 10 labels. With `sprites` the renderers show sprites of a library of four of its
// own, else solid quads.
class CharacterField {
 public:
  CharacterField(int characters, bool sprites) : _builder(_runner.GetEngine(), _sprites) {
    for (int i = 0; i < 4; ++i) {
      _sprites.Add({.name = "frame" + std::to_string(i),
                    .width = 16 + i,
                    .height = 24,
                    .rgba = std::vector<std::uint32_t>(static_cast<std::size_t>((16 + i) * 24))});
    }
    Engine& engine = _runner.GetEngine();
    SceneObject& cameraObject = engine.CreateObject("Main Camera");
    cameraObject.SetTag(Camera::kMainCameraTag);
    cameraObject.AddComponent<Camera>();
    const SpriteId first = sprites ? 0 : kNoSprite;
    auto part = [first](SceneObject& parent, const char* name, Vector3 at) -> SpriteRenderer& {
      SceneObject& o = parent.CreateChild(name);
      o.SetLocalPosition(at);
      auto& renderer = o.AddComponent<SpriteRenderer>();
      renderer.SetSprite(first);
      return renderer;
    };
    for (int i = 0; i < characters; ++i) {
      SceneObject& root = engine.CreateObject("Zombie");
      root.AddComponent<SpriteRenderer>().SetSprite(first);
      SpriteRenderer& body = part(root, "Body", {0, 0.5f, 0});
      part(body.Object(), "Head", {0, 0.6f, 0});
      part(body.Object(), "ArmL", {-0.3f, 0.1f, 0}).Object().SetLocalEulerAngles({0, 0, 20});
      part(body.Object(), "ArmR", {0.3f, 0.1f, 0}).Object().SetLocalEulerAngles({0, 0, -20});
      part(root, "Shadow", {0, -0.1f, 0});
      _roots.push_back(&root);
      _bodies.push_back(&body);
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
    _runner.RunFrames(2);
  }

  // Moves every `moveEvery`-th character along its ellipse by one frame's time; with `animate`
  // (a field with sprites), gives each body a new sprite every 8 frames, out of step.
  void Advance(int moveEvery, bool animate) {
    ++_frame;
    const float t = static_cast<float>(_frame) / 60.0f;
    for (std::size_t i = 0; i < _roots.size(); i += static_cast<std::size_t>(moveEvery)) {
      const float a = t + static_cast<float>(i) * 0.37f;
      _roots[i]->SetPosition({6.0f * std::cos(a), 3.0f * std::sin(a), 0.0f});
    }
    if (!animate) return;
    for (std::size_t i = 0; i < _bodies.size(); ++i) {
      _bodies[i]->SetSprite(static_cast<SpriteId>(((_frame + static_cast<int>(i)) / 8) % 4));
    }
  }

  DrawListBuilder& Builder() { return _builder; }

 private:
  SpriteLibrary _sprites;
  HeadlessRunner _runner;
  DrawListBuilder _builder;
  std::vector<SceneObject*> _roots;
  std::vector<SpriteRenderer*> _bodies;
  int _frame = 0;
};

// Times the builder alone over the field's frames.
void TimeBuilds(benchmark::State& state, int moveEvery, bool animate) {
  CharacterField field(static_cast<int>(state.range(0)), animate);
  DrawListBuilder& builder = field.Builder();
  field.Advance(1, animate);  // everyone placed once
  builder.Build();            // warm-up
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    field.Advance(moveEvery, animate);
    const std::uint64_t before = bench::AllocationCount();
    builder.Build();
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(builder.List().Sprites().data());
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Every character walks every frame.
void BM_DrawListBuild(benchmark::State& state) { TimeBuilds(state, 1, false); }
BENCHMARK(BM_DrawListBuild)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

// A crowd that mostly stands: one character in ten walks, every body animates.
void BM_DrawListBuildStandingCrowd(benchmark::State& state) { TimeBuilds(state, 10, true); }
BENCHMARK(BM_DrawListBuildStandingCrowd)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs
