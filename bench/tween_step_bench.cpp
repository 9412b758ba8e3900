// The tween stage's cost per frame: many long property tweens and sequences running at once,
// stepped on the headless loop (nothing is made or freed while measuring).
#include <benchmark/benchmark.h>

#include "host/core/engine.hpp"
#include "host/motion/tween_manager.hpp"
#include "host/motion/tweens.hpp"
#include "host/core/headless_runner.hpp"

namespace hs {
namespace {

void BM_TweenStageStep(benchmark::State& state) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  TweenManager& tweens = TweenManager::Of(engine);
  const auto count = static_cast<int>(state.range(0));
  constexpr float kLong = 1.0e6f;  // seconds: they never end while measured
  for (int i = 0; i < count; ++i) {
    SceneObject& o = engine.CreateObject("o");
    if (i % 10 == 0) {
      tweens.CreateSequence()
          .Append(Tweens::LocalMove(o, {1, 0, 0}, kLong))
          .Join(Tweens::LocalScale(o, 2.0f, kLong))
          .AppendCallback([] {})
          .Append(Tweens::PunchScale(o, {0.1f, 0.1f, 0.1f}, kLong));
    } else if (i % 10 == 1) {
      Tweens::ShakePosition(o, kLong, 0.2f);
    } else {
      Tweens::LocalMove(o, {1, 2, 0}, kLong).SetEase(Ease::OutBack);
    }
  }
  runner.RunFrames(2);
  for (auto _ : state) runner.Step();
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TweenStageStep)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace hs
