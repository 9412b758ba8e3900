/*
 * Reads the running game's state from the controller singletons and the scene, and hands it out as
 * names, small records and lists the caller owns. Controllers are looked up anew on each query. A
 * missing one gives an empty name, an empty list or nullopt, which a caller can tell from a real
 * zero. The zombie, coin and bullet queries share one FieldScan and run it before reading, so each
 * sees the scene as it is at that moment.
 */
#include "testing/game_probe.hpp"

#include <array>

#include "host/core/engine.hpp"
#include "player/bullet.hpp"
#include "player/player_controller.hpp"
#include "progression/game_controller.hpp"
#include "progression/mission_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "ui/ui_controller.hpp"
#include "world/coin.hpp"
#include "world/pool_controller.hpp"
#include "world/world_controller.hpp"
#include "world/zombie.hpp"

namespace hs {

namespace {

// NameOf indexes these tables by the enumerator's value, so the names must stay in the enum's
// order. A state inserted in the middle would shift the later names without a compile error.
constexpr std::array<std::string_view, 9> kGameStateNames{
    "GameNotPlaying",        "GameStartAnimation", "GameStart",
    "GamePlaying",           "GameContinueAnimation", "GameContinue",
    "GameContinuePlaying",   "GameOverAnimation",  "GameOver",
};

constexpr std::array<std::string_view, 6> kZombieStateNames{
    "Idle", "LeaveShip", "FollowPlayer", "AttackPlayer", "Dead", "ChargeAttack",
};

// Pooled zombies wait around Zombie::kOutOfSight (x = -100), far left of any field.
constexpr float kOffFieldX = Zombie::kOutOfSight.x * 0.5f;

constexpr std::array<std::string_view, 4> kFacingNames{"Front", "Back", "Left", "Right"};

// A value past the table gives "Unknown", such as 9 with nine names. A negative value turns into a
// huge size_t, so the one comparison catches it too.
template <std::size_t N, class E>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
  const auto i = static_cast<std::size_t>(value);
  return i < N ? names[i] : std::string_view("Unknown");
}

}  // namespace

GameProbe::GameProbe(Engine& engine) : _engine(engine) {}

std::string_view GameProbe::State() const {
  const WorldController* world = WorldController::Instance;
  return world != nullptr ? NameOf(kGameStateNames, world->GameState()) : std::string_view();
}

// Empty without a UI controller. Autoplayer::PressPlayAgain takes the empty name to mean a scene
// without screens and presses a key instead of a button.
std::string_view GameProbe::Screen() const {
  const UIController* ui = UIController::Instance;
  return ui != nullptr ? UIController::UITypeName(ui->ActiveUI()) : std::string_view();
}

void GameProbe::ScreenStack(std::vector<ScreenRun>& out) const {
  out.clear();
  const UIController* ui = UIController::Instance;
  if (ui == nullptr) return;
  // Equal screens next to each other on the stack come out as one entry: three in a row give a
  // count of 3.
  for (const auto& run : ui->UIStack().Runs()) {
    out.push_back({.screen = UIController::UITypeName(run.value), .count = run.count});
  }
}

std::optional<GameProbe::Record> GameProbe::Progress() const {
  const SaveGameController* save = SaveGameController::Instance;
  if (save == nullptr) return std::nullopt;
  const SaveGameData& data = save->SaveGameData();
  return Record{.score = data.Score, .highScore = data.HighScore, .coins = data.Coin};
}

// Asks the world controller first and searches the scene only when there is no world or it has no
// player. The result can be null, which PlayerState and Autoplayer::RunStage both check.
PlayerController* GameProbe::Player() const {
  if (const WorldController* world = WorldController::Instance) {
    if (PlayerController* player = world->Player()) return player;
  }
  return _engine.FindObjectOfType<PlayerController>();
}

std::optional<GameProbe::Hero> GameProbe::PlayerState() const {
  const PlayerController* player = Player();
  if (player == nullptr) return std::nullopt;
  return Hero{.health = player->getHealth(),
              .position = player->Object().Position(),
              .facing = NameOf(kFacingNames, player->GetDirection())};
}

std::optional<GameProbe::Counters> GameProbe::RunCounters() const {
  const GameController* game = GameController::Instance;
  if (game == nullptr) return std::nullopt;
  return Counters{.runs = game->GamePlayCounter(), .gameOvers = game->GameOverCounter()};
}

std::optional<GameProbe::Difficulty> GameProbe::Level() const {
  const WorldController* world = WorldController::Instance;
  if (world == nullptr) return std::nullopt;
  return Difficulty{.level = world->LevelOfDifficulty(),
                    .deathsSinceLevel = world->NumberOfZombieDeathsSinceLastLevelUp(),
                    .gameTime = world->getGameTime()};
}

std::optional<GameProbe::Mission> GameProbe::CurrentMission() const {
  const MissionController* missions = MissionController::Instance;
  if (missions == nullptr) return std::nullopt;
  // The name is set even when there is no mission data; counter, target and complete then keep
  // their defaults. It passes through the _missionName member, which the next call overwrites.
  _missionName = MissionTypeName(missions->CurrentMissionType());
  Mission m{.current = _missionName, .completedInRun = missions->MissionCompleteDuringGameplay()};
  if (const MissionData* data = missions->CurrentMissionData()) {
    m.counter = data->CurrentCounter;
    m.target = data->MaxCounter;
    // Reaching or passing the target counts: 5 of 5 and 6 of 5 are complete, 4 of 5 is not. This
    // is separate from completedInRun, a flag that UIGameOver::Display clears once it has dealt
    // with it.
    m.complete = data->CurrentCounter >= data->MaxCounter;
  }
  return m;
}

// Lists the zombies on active objects, dead and waiting ones included, so callers have to filter
// by alive as Autoplayer::PlayLive does.
void GameProbe::Zombies(std::vector<ZombieView>& out) const {
  out.clear();
  _field.Run(_engine);
  for (const Zombie* z : _field.Zombies()) {
    const Vector3 position = z->Object().Position();
    // The position test matters for pooled zombies that are still active with health left.
    // kOffFieldX is -100 * 0.5 = -50, so one parked at x = -100 is not alive here, while one at x
    // = -12 can be.
    out.push_back({.position = position,
                   .state = NameOf(kZombieStateNames, z->ZcurrentState()),
                   .hp = z->Health(),
                   .alive = !z->IsDead() && z->Health() > 0.0f &&
                            position.x > kOffFieldX});
  }
}

void GameProbe::PoolSizes(std::vector<PoolSize>& out) const {
  out.clear();
  const PoolController* pools = PoolController::Instance;
  if (pools == nullptr) return;
  using Type = PoolController::PoolType;
  // The types are listed by hand, so a new pool type is reported only once it is added here. A
  // pool that is not found gets no entry, while an empty one reports 0.
  for (Type type : {Type::Text, Type::Coin, Type::Boat, Type::Zombie, Type::IngameCoin,
                    Type::Bullet, Type::WaterBackground}) {
    if (const PoolData* data = pools->FindPool(type)) {
      out.push_back({.pool = PoolController::PoolTypeName(type),
                     .objects = static_cast<int>(data->PooledObjectList.size())});
    }
  }
}

// Counts coins on active objects, with no position test like the one in Zombies.
int GameProbe::CoinsOnField() const {
  _field.Run(_engine);
  return static_cast<int>(_field.Coins().size());
}

// clear keeps the vector's capacity, so a caller that passes the same vector each time, as
// Autoplayer does, stops allocating here once it has grown enough.
void GameProbe::CoinPositions(std::vector<Vector3>& out) const {
  out.clear();
  _field.Run(_engine);
  for (const Coin* c : _field.Coins()) out.push_back(c->Object().Position());
}

// A bullet counts while its object is active in the hierarchy; its movement is not checked.
int GameProbe::BulletsFlying() const {
  _field.Run(_engine);
  return static_cast<int>(_field.Bullets().size());
}

}  // namespace hs
