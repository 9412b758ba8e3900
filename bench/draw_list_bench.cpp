// A frame's worth of drawing data: world sprites, rich-text labels parsed and laid out, and the
// canvas images around them. Reports allocations per frame, which must be 0 once warm.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "host/draw_list.hpp"
#include "host/rich_text.hpp"
#include "host/text_layout.hpp"
#include "platform/headless/approximate_text_measurer.hpp"

namespace hs {
namespace {

void FillFrame(DrawList& list, std::vector<RichTextRun>& runs, TextLayout& layout,
               ITextMeasurer& measurer, const std::vector<std::string>& labels, int sprites) {
  list.Clear();
  for (int i = 0; i < sprites; ++i) {
    list.AddSprite({.sprite = i % 7, .position = {static_cast<float>(i % 20), static_cast<float>(i / 20)},
                    .rotation = static_cast<float>(i), .sortingLayer = static_cast<std::int16_t>(i % 3)});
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
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DrawListFrame)->Arg(200)->Arg(2000);

}  // namespace
}  // namespace hs
