// The peak frame drawn by the software renderer at 960x640: the draw list of the live peak
// field (100 zombies round the player, who is kept alive, 30 coins, the harbour, the HUD) drawn
// by the window's DrawListRenderer with SDL's software renderer into the window surface, and
// presented (SDL queues the drawing and runs it at present). Only drawing and presenting are
// timed; each iteration first steps the game a frame, untimed, so the
// sprites animate as in play. Needs a video driver: with no display, run with
// SDL_VIDEODRIVER=dummy. Reports allocations per drawn frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "allocation_counter.hpp"
#include "app/asset_paths.hpp"
#include "app/headless_game.hpp"
#include "peak_field.hpp"
#include "platform/sdl/sdl_host.hpp"
#include "world/world_controller.hpp"

namespace hs {
namespace {

void BM_SoftwareRenderPeakFrame(benchmark::State& state) {
  bench::RunningGame running(false);
  HeadlessGame& game = running.Game();
  WorldController* world = WorldController::Instance;
  if (world == nullptr || !bench::RunningGame::LivePlay()) {
    state.SkipWithError("the run did not start");
    return;
  }
  bench::FullHealthAfterContacts health(game.GetEngine());
  bench::FillField(game, *world, 100);
  if (const std::string failed = bench::WalkCrowdIn(game, health, 100); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  SdlHost host;
  if (!host.Init({.width = 960, .height = 640, .software = true, .vsync = false,
                  .targetFrameRate = 0, .fontDir = FindAssetPaths("", "").fonts})) {
    state.SkipWithError(("no window: " + host.Error()).c_str());
    return;
  }
  if (!host.Error().empty()) {
    state.SkipWithError(host.Error().c_str());  // no fonts: the frame would lack its text
    return;
  }
  if (host.OutputWidth() != 960 || host.OutputHeight() != 640) {
    state.SkipWithError("the window is not 960x640");
    return;
  }
  for (int i = 0; i < 10; ++i) {  // the atlas and text caches warm
    host.Render(game.Drawn());
    host.Present();
  }
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    (void)game.Step();
    state.ResumeTiming();
    const std::uint64_t before = bench::AllocationCount();
    host.Render(game.Drawn());
    host.Present();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SoftwareRenderPeakFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hs
