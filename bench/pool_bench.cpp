// The pools at run pace: a warm pool hands out an object that is attached to the field and
// activated, then taken back, as a spawn and its pooling do; and a return-all over a full field,
// as a run start does. Reports allocations per operation, which should be 0 once warm.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "allocation_counter.hpp"
#include "host/core/engine.hpp"
#include "host/core/prefab.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/headless_runner.hpp"
#include "world/pool_controller.hpp"

namespace hs {
namespace {

using PoolType = PoolController::PoolType;

Prefab Plain() {
  return Prefab([](Engine& engine, SceneObject* parent) -> SceneObject& {
    return parent != nullptr ? parent->CreateChild("Thing") : engine.CreateObject("Thing");
  });
}

PoolController& MakePools(Engine& engine, int amount) {
  Engine::BuildScope scope(engine);
  PoolController& pools = engine.CreateObject("Pools").AddComponent<PoolController>();
  for (PoolType type : {PoolType::Zombie, PoolType::IngameCoin, PoolType::WaterBackground}) {
    PoolData data;
    data.ObjectTemplate = Plain();
    data.Amount = amount;
    pools.AddPool(type, std::move(data));
  }
  return pools;
}

void BM_PoolGetAndReturn(benchmark::State& state) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  PoolController& pools = MakePools(engine, 24);
  SceneObject& field = engine.CreateObject("Field");
  // Warm: every object has been out once.
  std::vector<SceneObject*> out;
  for (int i = 0; i < 24; ++i) {
    SceneObject* object = pools.GetPooledObject(PoolType::Zombie);
    object->SetParent(&field);
    out.push_back(object);
  }
  for (SceneObject* object : out) pools.ReturnPooledObject(PoolType::Zombie, *object);

  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    SceneObject* object = pools.GetPooledObject(PoolType::Zombie);
    object->SetParent(&field);
    object->SetActive(true);
    pools.ReturnPooledObject(PoolType::Zombie, *object);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocations/op"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PoolGetAndReturn);

void BM_ReturnAllOverAFullField(benchmark::State& state) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  PoolController& pools = MakePools(engine, 24);
  SceneObject& field = engine.CreateObject("Field");
  const auto fill = [&] {
    for (PoolType type : {PoolType::Zombie, PoolType::IngameCoin, PoolType::WaterBackground}) {
      for (int i = 0; i < 24; ++i) {
        SceneObject* object = pools.GetPooledObject(type);
        object->SetParent(&field);
        object->SetActive(true);
      }
    }
  };
  fill();
  pools.ReturnAllPooledObjects();

  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fill();
    state.ResumeTiming();
    const std::uint64_t before = bench::AllocationCount();
    pools.ReturnAllPooledObjects();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocations/op"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ReturnAllOverAFullField);

}  // namespace
}  // namespace hs
