// The trigger contact pass alone (Physics2D's stage) over 300 colliders drifting about a
// harbour-sized field: box bodies and circle triggers, so that pairs begin, stay and end.
// Reports allocations per pass (expected 0 once warm).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "allocation_counter.hpp"
#include "host/box_collider_2d.hpp"
#include "host/circle_collider_2d.hpp"
#include "host/engine.hpp"
#include "host/physics_2d.hpp"
#include "platform/headless/headless_runner.hpp"

namespace hs {
namespace {

void BM_TriggerBroadPhase(benchmark::State& state) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  Physics2D physics(engine);
  const int count = static_cast<int>(state.range(0));
  std::vector<SceneObject*> objects;
  for (int i = 0; i < count; ++i) {
    SceneObject& o = engine.CreateObject("Collider");
    if (i % 2 == 0) {
      o.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.offset = {}, .size = {0.5f, 1.0f}});
    } else {
      o.AddComponent<CircleCollider2D>(CircleCollider2D::Settings{.offset = {}, .radius = 0.4f, .isTrigger = true});
    }
    objects.push_back(&o);
  }
  runner.Step();
  std::uint64_t allocations = 0;
  float t = 0.0f;
  for (auto _ : state) {
    t += 1.0f / 60.0f;
    for (int i = 0; i < count; ++i) {
      const float a = static_cast<float>(i) * 0.618f + t * 0.2f;
      objects[static_cast<std::size_t>(i)]->SetPosition(
          {9.0f * std::sin(a * 1.3f), 3.5f * std::cos(a * 0.7f), 0.0f});
    }
    const std::uint64_t before = bench::AllocationCount();
    physics.RunStage(engine);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs/pass"] = benchmark::Counter(
      static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TriggerBroadPhase)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs
