// One frame of the whole game as it ships: the Game scene with its controllers, run screens,
// HUD and the testing port's probe, stepped on the headless loop (HeadlessGame). Normal load is
// a run as the autoplayer plays it. Peak load is live play with a crowd round the player:
// zombies from the pool until N chase it (the family runs N = 25 ... 400; 100 is the headline)
// and coins until 30 lie about, with the water strip scrolling, the HUD's score counter counting
// (a new score every second) and tweens running.
//
// The player is kept alive for real: a frame stage right after the contact pass puts its health
// back to full, so every strike of the crowd lands (damage, sound, gauge) and no Update ever
// sees a dead player. The bridge spawners are switched off, so the crowd stays at N however
// long the benchmark runs. Set-up walks the crowd in and refuses to time (SkipWithError) unless
// every one of its check frames is live play with every zombie alive, the crowd striking the
// player and the contact pass holding contacts; the timed loop counts frames that are not live
// play and fails the run if there is one. Reports contacts, colliders, strikes and allocations
// per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "app/headless_game.hpp"
#include "host/physics/physics_2d.hpp"
#include "peak_field.hpp"
#include "player/attack.hpp"
#include "progression/game_controller.hpp"
#include "testing/game_probe.hpp"
#include "testing/testing_port.hpp"
#include "world/world_controller.hpp"

namespace hs {
namespace {

using bench::FullHealthAfterContacts;
using bench::RunningGame;
using bench::ZombiesAlive;

void BM_GameFrameNormalLoad(benchmark::State& state) {
  RunningGame running(true);
  HeadlessGame& game = running.Game();
  for (int i = 0; i < 600; ++i) (void)game.Step();  // warm
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    const std::uint64_t before = bench::AllocationCount();
    (void)game.Step();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameFrameNormalLoad)->Unit(benchmark::kMicrosecond);

// Live play with state.range(0) zombies round the player.
void BM_GameFramePeakLoad(benchmark::State& state) {
  const int crowd = static_cast<int>(state.range(0));
  RunningGame running(false);
  HeadlessGame& game = running.Game();
  WorldController* world = WorldController::Instance;
  if (world == nullptr || !RunningGame::LivePlay()) {
    state.SkipWithError("the run did not start");
    return;
  }
  FullHealthAfterContacts health(game.GetEngine());
  bench::FillField(game, *world, crowd);
  if (const std::string failed = bench::WalkCrowdIn(game, health, crowd); !failed.empty()) {
    state.SkipWithError(failed.c_str());
    return;
  }
  const Physics2D* physics = Physics2D::Of(game.GetEngine());
  const double restoredBefore = health.Restored();
  std::uint64_t allocations = 0;
  std::uint64_t contacts = 0;
  int notLive = 0;
  int frame = 0;
  for (auto _ : state) {
    if (++frame % 60 == 0) {
      if (GameController* controller = GameController::Instance) controller->SetScore(frame / 60, 0.9f);
    }
    const std::uint64_t before = bench::AllocationCount();
    (void)game.Step();
    allocations += bench::AllocationCount() - before;
    contacts += static_cast<std::uint64_t>(physics->ContactCount());
    notLive += RunningGame::LivePlay() ? 0 : 1;
  }
  if (notLive > 0) {
    state.SkipWithError((std::to_string(notLive) + " timed frames were not live play").c_str());
    return;
  }
  std::vector<GameProbe::ZombieView> zombies;
  state.counters["zombies"] = ZombiesAlive(*game.Port().Probe(), zombies);
  state.counters["colliders"] = physics->ColliderCount();
  state.counters["contacts"] = benchmark::Counter(static_cast<double>(contacts),
                                                  benchmark::Counter::kAvgIterations);
  state.counters["strikes/frame"] = benchmark::Counter(
      (health.Restored() - restoredBefore) / Attack::kZombieStrikeDamage, benchmark::Counter::kAvgIterations);
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameFramePeakLoad)
    ->Arg(25)->Arg(50)->Arg(100)->Arg(200)->Arg(400)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs
