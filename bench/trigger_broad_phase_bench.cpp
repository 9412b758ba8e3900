// The trigger contact pass alone (Physics2D's stage) over 300 colliders drifting about a
// harbour-sized field: box bodies and circle triggers, so that pairs begin, stay and end.
// Reports allocations per pass (expected 0 once warm).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "allocation_counter.hpp"
#include "host/physics/box_collider_2d.hpp"
#include "host/physics/circle_collider_2d.hpp"
#include "host/core/engine.hpp"
#include "host/physics/physics_2d.hpp"
#include "host/core/headless_runner.hpp"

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

// A crowd standing round the player, as at peak load in the game: bodies (solid boxes) with a
// weapon trigger each on a child, packed so that each weapon touches a dozen or more bodies;
// `range(1)` of them move every pass, the rest stand still.
void BM_TriggerPassStandingCrowd(benchmark::State& state) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  Physics2D physics(engine);
  const int count = static_cast<int>(state.range(0));
  const int moving = static_cast<int>(state.range(1));
  std::vector<SceneObject*> roots;
  for (int i = 0; i < count; ++i) {
    SceneObject& o = engine.CreateObject("Zombie");
    const float a = static_cast<float>(i) * 2.39996f;
    const float r = 0.2f * std::sqrt(static_cast<float>(i));
    o.SetPosition({r * std::cos(a), 0.5f * r * std::sin(a), 0.0f});
    o.AddComponent<BoxCollider2D>(BoxCollider2D::Settings{.size = {0.5f, 0.9f}});
    SceneObject& weapon = o.CreateChild("Weapon");
    weapon.AddComponent<BoxCollider2D>(
        BoxCollider2D::Settings{.offset = {0.4f, 0.3f}, .size = {0.6f, 0.4f}, .isTrigger = true});
    roots.push_back(&o);
  }
  runner.Step();
  physics.RunStage(engine);
  std::uint64_t allocations = 0;
  float t = 0.0f;
  for (auto _ : state) {
    t += 1.0f / 60.0f;
    for (int i = 0; i < moving; ++i) {
      roots[static_cast<std::size_t>(i)]->SetPosition({2.0f * std::sin(t + static_cast<float>(i)), 0.3f, 0.0f});
    }
    const std::uint64_t before = bench::AllocationCount();
    physics.RunStage(engine);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["contacts"] = physics.ContactCount();
  state.counters["allocs/pass"] = benchmark::Counter(
      static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TriggerPassStandingCrowd)->Args({100, 0})->Args({100, 5})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs
