// The engine's own cost per frame: a scene of idle components, with routines and scheduled
// calls waiting, stepped on the headless loop.
#include <benchmark/benchmark.h>

#include "host/core/engine.hpp"
#include "host/core/headless_runner.hpp"

namespace hs {
namespace {

class Idle : public Component {
 public:
  void Update() override { benchmark::DoNotOptimize(_t += GetTime().DeltaTime()); }

 private:
  float _t = 0.0f;
};

class Waiting : public Component {
 public:
  void Start() override {
    StartRoutine(Loop());
    InvokeRepeating(&Waiting::Tick, 0.5f, 0.5f);
  }
  void Tick() { ++_ticks; }

 private:
  Routine Loop() {
    for (;;) co_await WaitSeconds{0.25f};
  }
  int _ticks = 0;
};

void BM_EngineFrameStep(benchmark::State& state) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  const auto objects = static_cast<int>(state.range(0));
  for (int i = 0; i < objects; ++i) {
    SceneObject& o = engine.CreateObject("o");
    o.AddComponent<Idle>();
    o.CreateChild("child").AddComponent<Idle>();
    if (i % 10 == 0) o.AddComponent<Waiting>();
  }
  runner.RunFrames(2);
  for (auto _ : state) runner.Step();
  state.SetItemsProcessed(state.iterations() * objects * 2);
}
BENCHMARK(BM_EngineFrameStep)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace hs
