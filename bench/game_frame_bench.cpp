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

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "allocation_counter.hpp"
#include "app/asset_paths.hpp"
#include "app/headless_game.hpp"
#include "app/launch_options.hpp"
#include "app/settings_loader.hpp"
#include "host/core/engine.hpp"
#include "host/physics/physics_2d.hpp"
#include "platform/headless/memory_storage.hpp"
#include "player/attack.hpp"
#include "player/player_controller.hpp"
#include "progression/game_controller.hpp"
#include "testing/game_probe.hpp"
#include "testing/testing_port.hpp"
#include "world/bridge_spawner.hpp"
#include "world/world_controller.hpp"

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

// Puts the player's health back to full after the contact pass (the only place damage is
// dealt), before the world's Update reads it. Counts the health it gave back.
class FullHealthAfterContacts {
 public:
  explicit FullHealthAfterContacts(Engine& engine) : _engine(engine) {
    _stage = engine.AddStage(FramePhase::Triggers, [this](Engine&) { Restore(); }, "FullHealth");
  }
  ~FullHealthAfterContacts() { _engine.RemoveStage(_stage); }
  FullHealthAfterContacts(const FullHealthAfterContacts&) = delete;
  FullHealthAfterContacts& operator=(const FullHealthAfterContacts&) = delete;

  // Health points given back so far.
  double Restored() const { return _restored; }

 private:
  void Restore() {
    const WorldController* world = WorldController::Instance;
    PlayerController* player = world != nullptr ? world->Player() : nullptr;
    if (player == nullptr) return;
    _restored += PlayerController::kFullHealth - player->getHealth();
    player->setHealth(static_cast<int>(PlayerController::kFullHealth));
  }

  Engine& _engine;
  StageId _stage = 0;
  double _restored = 0.0;
};

int ZombiesAlive(const GameProbe& probe, std::vector<GameProbe::ZombieView>& zombies) {
  probe.Zombies(zombies);
  int n = 0;
  for (const GameProbe::ZombieView& z : zombies) n += z.alive ? 1 : 0;
  return n;
}

// Zombies on a ring round the player (which stands at the origin), coins on an outer ring, so
// no coin is picked up; the bridge spawners switched off.
void FillField(HeadlessGame& game, WorldController& world, int crowd) {
  const GameProbe& probe = *game.Port().Probe();
  std::vector<GameProbe::ZombieView> zombies;
  for (int i = 0; ZombiesAlive(probe, zombies) < crowd && i < 2 * crowd + 50; ++i) {
    const float a = static_cast<float>(i) * 0.37f;
    world.SpawnZombie({6.0f * std::cos(a), 3.0f * std::sin(a), 0.0f}, {0.0f, 0.0f, 0.0f});
  }
  for (int i = 0; probe.CoinsOnField() < 30 && i < 60; ++i) {
    const float a = static_cast<float>(i) * 0.21f;
    world.spawnCoin({7.5f * std::cos(a), 3.6f * std::sin(a), 0.0f});
  }
  for (BridgeSpawner* spawner : game.GetEngine().FindObjectsOfType<BridgeSpawner>()) {
    spawner->SetEnabled(false);
  }
}

// Steps the set-up frames: the crowd walks in, then every one of the check frames must be live
// play with the whole crowd alive and the contact pass holding contacts, and the crowd must
// strike the player in them. An empty string when it holds, else what failed.
std::string WalkCrowdIn(HeadlessGame& game, const FullHealthAfterContacts& health, int crowd) {
  constexpr int kWalkFrames = 600;   // 10 s: the ring is at most 6 units out, zombies walk 1/s
  constexpr int kCheckFrames = 300;  // 5 s: longer than the strike rhythm (4 s rest + wind-up)
  const GameProbe& probe = *game.Port().Probe();
  const Physics2D* physics = Physics2D::Of(game.GetEngine());
  std::vector<GameProbe::ZombieView> zombies;
  for (int i = 0; i < kWalkFrames; ++i) (void)game.Step();
  const double restoredBefore = health.Restored();
  for (int i = 0; i < kCheckFrames; ++i) {
    (void)game.Step();
    if (!RunningGame::LivePlay()) return "a set-up frame was not live play";
    if (ZombiesAlive(probe, zombies) != crowd) return "the crowd did not stay whole";
    if (physics == nullptr || physics->ContactCount() < crowd) return "the crowd is not in contact";
  }
  const double strikes = (health.Restored() - restoredBefore) / Attack::kZombieStrikeDamage;
  if (strikes < crowd) return "the crowd does not strike the player";
  return {};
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
  FillField(game, *world, crowd);
  if (const std::string failed = WalkCrowdIn(game, health, crowd); !failed.empty()) {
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
