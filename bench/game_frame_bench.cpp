// One frame of the whole game as it ships: the Game scene with its controllers, run screens,
// HUD and the testing port's probe, stepped on the headless loop (HeadlessGame). Normal load is
// a run as the autoplayer plays it; peak load adds zombies from the pool until 100 chase the
// player and coins until 30 lie about, with the water strip scrolling, the HUD's score counter
// counting (a new score every second) and tweens running. The player is kept alive so the load
// stays. Reports allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "allocation_counter.hpp"
#include "app/asset_paths.hpp"
#include "testing/game_probe.hpp"
#include "app/headless_game.hpp"
#include "app/launch_options.hpp"
#include "app/settings_loader.hpp"
#include "testing/testing_port.hpp"
#include "platform/headless/memory_storage.hpp"
#include "player/player_controller.hpp"
#include "progression/game_controller.hpp"
#include "world/world_controller.hpp"
#include "host/physics/physics_2d.hpp"

namespace hs {
namespace {

// A game past its loading scene and into live play.
class RunningGame {
 public:
  explicit RunningGame(bool bot) {
    _options.headless = true;
    _options.frames = 1 << 30;
    _options.seed = 20261222;
    _options.bot = bot;
    _assets = FindAssetPaths("", "");
    Result<Settings> settings = LoadSettings(_options, _assets);
    if (settings) _settings = std::move(settings).Value();
    _game = std::make_unique<HeadlessGame>(_options, _settings, _assets, _storage);
    (void)_game->Start();
    for (int i = 0; i < 6000 && !LivePlay(); ++i) (void)_game->Step();
  }

  static bool LivePlay() {
    const WorldController* world = WorldController::Instance;
    return world != nullptr && world->IsLivePlay();
  }
  HeadlessGame& Game() { return *_game; }

 private:
  LaunchOptions _options;
  AssetPaths _assets;
  Settings _settings;
  MemoryStorage _storage;
  std::unique_ptr<HeadlessGame> _game;
};

void KeepAlive() {
  if (WorldController* world = WorldController::Instance) {
    if (PlayerController* player = world->Player()) player->setHealth(150);
  }
}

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

void BM_GameFramePeakLoad(benchmark::State& state) {
  RunningGame running(false);
  HeadlessGame& game = running.Game();
  WorldController* world = WorldController::Instance;
  if (world == nullptr || !RunningGame::LivePlay()) {
    state.SkipWithError("the run did not start");
    return;
  }
  const GameProbe& probe = *game.Port().Probe();
  std::vector<GameProbe::ZombieView> zombies;
  auto zombiesOnField = [&] {
    probe.Zombies(zombies);
    int n = 0;
    for (const GameProbe::ZombieView& z : zombies) n += z.alive ? 1 : 0;
    return n;
  };
  // Zombies on a ring round the player, coins on an outer ring, so no coin is picked up.
  for (int i = 0; zombiesOnField() < 100 && i < 200; ++i) {
    const float a = static_cast<float>(i) * 0.37f;
    world->SpawnZombie({6.0f * std::cos(a), 3.0f * std::sin(a), 0.0f}, {0.0f, 0.0f, 0.0f});
  }
  for (int i = 0; probe.CoinsOnField() < 30 && i < 60; ++i) {
    const float a = static_cast<float>(i) * 0.21f;
    world->spawnCoin({7.5f * std::cos(a), 3.6f * std::sin(a), 0.0f});
  }
  KeepAlive();
  for (int i = 0; i < 120; ++i) {
    KeepAlive();
    (void)game.Step();
  }
  std::uint64_t allocations = 0;
  int frame = 0;
  for (auto _ : state) {
    KeepAlive();
    if (++frame % 60 == 0) {
      if (GameController* controller = GameController::Instance) controller->SetScore(frame / 60, 0.9f);
    }
    const std::uint64_t before = bench::AllocationCount();
    (void)game.Step();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["zombies"] = zombiesOnField();
  state.counters["coins"] = probe.CoinsOnField();
  if (const Physics2D* physics = Physics2D::Of(game.GetEngine())) {
    state.counters["contacts"] = physics->ContactCount();
    state.counters["colliders"] = physics->ColliderCount();
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GameFramePeakLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs
