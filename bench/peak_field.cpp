/*
 * Brings the game to live play, surrounds the player with a crowd and proves that the crowd is
 * really fighting before anything is timed. The order matters: RunningGame first steps to live
 * play, FullHealthAfterContacts then keeps the player alive, FillField places the crowd and
 * WalkCrowdIn checks it. The health given back doubles as the measure of strikes landed. The world
 * is reached through WorldController::Instance, which may be null.
 */
#include "peak_field.hpp"

#include <cmath>
#include <utility>

#include "app/settings_loader.hpp"
#include "host/core/engine.hpp"
#include "host/physics/physics_2d.hpp"
#include "player/attack.hpp"
#include "player/player_controller.hpp"
#include "testing/testing_port.hpp"
#include "world/bridge_spawner.hpp"
#include "world/world_controller.hpp"

namespace hs::bench {

RunningGame::RunningGame(bool bot) {
  _options.headless = true;
  _options.frames = 1 << 30;
  _options.seed = 20261222;
  _options.bot = bot;
  _assets = FindAssetPaths("", "");
  Result<Settings> settings = LoadSettings(_options, _assets);
  if (settings) _settings = std::move(settings).Value();
  // _game is the last member, so it is destroyed before the options, settings and storage it was
  // given.
  _game = std::make_unique<HeadlessGame>(_options, _settings, _assets, _storage);
  (void)_game->Start();
  // Gives up quietly after 6000 steps, so callers must check LivePlay themselves.
  for (int i = 0; i < 6000 && !LivePlay(); ++i) (void)_game->Step();
}

bool RunningGame::LivePlay() {
  const WorldController* world = WorldController::Instance;
  return world != nullptr && world->IsLivePlay();
}

FullHealthAfterContacts::FullHealthAfterContacts(Engine& engine) : _engine(engine) {
  // The stage captures `this`, so the destructor has to remove it and the engine must outlive this
  // object.
  _stage = engine.AddStage(FramePhase::Triggers, [this](Engine&) { Restore(); }, "FullHealth");
}

FullHealthAfterContacts::~FullHealthAfterContacts() { _engine.RemoveStage(_stage); }

void FullHealthAfterContacts::Restore() {
  const WorldController* world = WorldController::Instance;
  PlayerController* player = world != nullptr ? world->Player() : nullptr;
  if (player == nullptr) return;
  // Must come before setHealth, or the difference would be zero and no strike would be counted.
  _restored += PlayerController::kFullHealth - player->getHealth();
  player->setHealth(static_cast<int>(PlayerController::kFullHealth));
}

int ZombiesAlive(const GameProbe& probe, std::vector<GameProbe::ZombieView>& zombies) {
  probe.Zombies(zombies);
  int n = 0;
  for (const GameProbe::ZombieView& z : zombies) n += z.alive ? 1 : 0;
  return n;
}

void FillField(HeadlessGame& game, WorldController& world, int crowd) {
  const GameProbe& probe = *game.Port().Probe();
  std::vector<GameProbe::ZombieView> zombies;
  // Counts the living again before each spawn; the cap, 250 tries for a crowd of 100, ends the
  // loop if spawns yield nothing. Seventeen steps of 0.37 make 6.29 radians, so each lap lands
  // almost on the last.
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

std::string WalkCrowdIn(HeadlessGame& game, const FullHealthAfterContacts& health, int crowd) {
  constexpr int kWalkFrames = 600;   // 10 s: the ring is at most 6 units out, zombies walk 1/s
  constexpr int kCheckFrames = 300;  // 5 s: longer than the strike rhythm (4 s rest + wind-up)
  const GameProbe& probe = *game.Port().Probe();
  const Physics2D* physics = Physics2D::Of(game.GetEngine());
  std::vector<GameProbe::ZombieView> zombies;
  for (int i = 0; i < kWalkFrames; ++i) (void)game.Step();
  // Read after the walk, so only strikes in the check frames count.
  const double restoredBefore = health.Restored();
  for (int i = 0; i < kCheckFrames; ++i) {
    (void)game.Step();
    if (!RunningGame::LivePlay()) return "a set-up frame was not live play";
    if (ZombiesAlive(probe, zombies) != crowd) return "the crowd did not stay whole";
    if (physics == nullptr || physics->ContactCount() < crowd) return "the crowd is not in contact";
  }
  // Turns health given back into strikes. The test asks for one per zombie on average, not one
  // from each.
  const double strikes = (health.Restored() - restoredBefore) / Attack::kZombieStrikeDamage;
  if (strikes < crowd) return "the crowd does not strike the player";
  return {};
}

}  // namespace hs::bench
