/*
 * Moves a run through its states and keeps the field filled to match. State changes pass through
 * SetGameState, which stores the new state and then runs its entry actions; they come from the
 * timers and death check in Update, from the public entry points, or from an entry action itself.
 * Entry actions empty the pools, lay the water and spawn the first zombie. After that, kills
 * reported to ZombieDied raise the level and spawn more. Spawned objects are borrowed from
 * PoolController and checked for their component before use. Start must run first to find the
 * player and the bridge spawners.
 */
#include "world/world_controller.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "host/animation/animator.hpp"
#include "host/core/engine.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/random.hpp"
#include "host/ui/text.hpp"
#include "host/core/time.hpp"
#include "host/motion/tweens.hpp"
#include "marketing/analytics_controller.hpp"
#include "marketing/analytics_events.hpp"
#include "player/player_controller.hpp"
#include "progression/game_controller.hpp"
#include "progression/mission_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "progression/save_game_data.hpp"
#include "world/boat.hpp"
#include "world/bridge_spawner.hpp"
#include "world/coin.hpp"
#include "world/pool_controller.hpp"
#include "world/pause_screen.hpp"
#include "world/run_end_screens.hpp"
#include "world/water_movement.hpp"
#include "world/zombie.hpp"

namespace hs {

namespace {

using PoolType = PoolController::PoolType;

constexpr std::size_t kZombieScratchCapacity = 256;  // zombies cleared at once before it grows

constexpr float kWaveCooldown = 3.0f;             // seconds the boat-wave latch stays shut
constexpr float kNotificationFadeSeconds = 0.5f;  // each way
constexpr float kEngagementSeconds = 60.0f;       // a quit before this counts as unengaged
constexpr int kTopLevel = 6;
constexpr int kSteadyLevel = 4;  // from here every level-up takes four deaths ...
constexpr int kSteadyWave = 4;   // ... and sends four zombies
constexpr float kZombiePoolHealth = 100.0f;

PoolController* Pools(std::string_view operation) {
  PoolController* pools = PoolController::Instance;
  if (pools == nullptr) {
    Debug::LogError(std::string("WorldController.") + std::string(operation) +
                    ": there is no pool controller.");
  }
  return pools;
}

// Takes an object from `type`'s pool; null (logged by the pool) when it yields nothing.
SceneObject* TakeFromPool(PoolType type, std::string_view operation) {
  PoolController* pools = Pools(operation);
  return pools != nullptr ? pools->GetPooledObject(type) : nullptr;
}

// The component the pooled object must carry; without it the object goes back (logged).
template <class T>
T* Carrying(SceneObject& object, PoolType type, std::string_view what) {
  if (T* component = object.GetComponent<T>()) return component;
  Debug::LogError(std::string("WorldController: an object of the ") +
                  std::string(PoolController::PoolTypeName(type)) + " pool carries no " +
                  std::string(what) + "; it was put back.");
  if (PoolController* pools = PoolController::Instance) pools->ReturnPooledObject(type, object);
  return nullptr;
}

bool IsWholeZero(float seconds) {
  return std::trunc(seconds) == 0.0f;
}

}  // namespace

WorldController::WorldController() : WorldController(Config{}) {}

WorldController::WorldController(Config config) {
  // Room for every zombie a crowded field has, so clearing the field on the way to the main
  // menu allocates nothing.
  _zombieScratch.reserve(kZombieScratchCapacity);
  Configure(std::move(config));
}

// The delays are copied into their own fields, but a countdown already running keeps its current
// timer, so a new delay first counts when that countdown is next started. The spawn list's size is
// the upper bound on usable pairs, so reserving that much lets CollectSpawnPoints fill both lists
// without reallocating.
void WorldController::Configure(Config config) {
  _config = std::move(config);
  _gameStartAnimationTime = _config.gameStartAnimationTime;
  _gameContinueAnimationTime = _config.gameContinueAnimationTime;
  _gameOverAnimationTime = _config.gameOverAnimationTime;
  _spawnPositions.reserve(_config.spawnLocationList.size());
  _targetPositions.reserve(_config.spawnLocationList.size());
}

bool WorldController::IsLivePlay(GameStateType state) {
  return state == GameStateType::GamePlaying || state == GameStateType::GameContinuePlaying;
}

BridgeSpawner* WorldController::GetBridgeSpawner(int index) const {
  if (index < 0 || index >= BridgeSpawnerCount()) return nullptr;
  return listofBridgeSpawners[static_cast<std::size_t>(index)].Get();
}

// ---------------------------------------------------------------------------------------------
// Frame step

void WorldController::Start() {
  _player = ComponentHandle<PlayerController>(GetEngine().FindObjectOfType<PlayerController>());
  std::vector<BridgeSpawner*> spawners;
  GetEngine().FindObjectsOfType<BridgeSpawner>(spawners, true);
  listofBridgeSpawners.clear();
  // The order found here matters later: resetSpawners leaves index 0 alone and switches off the
  // rest.
  for (BridgeSpawner* spawner : spawners) listofBridgeSpawners.emplace_back(spawner);
}

void WorldController::Update() {
  // Comes first so that a finished delay takes effect in this same frame: GameStartAnimation
  // passes through GameStart to GamePlaying, and the switch below already adds this frame's time
  // to the run clock.
  CountDown();
  // Comes before the switch so that ResetField runs in the same frame and startGame restores the
  // player's health. Were it left at 0, later frames would enter GameOver again and ask for the
  // run-end screen each time.
  CheckDeath();
  switch (_gameStatetype) {
    case GameStateType::GameNotPlaying:
    case GameStateType::GameStart:
    case GameStateType::GameContinue:
    case GameStateType::GameOver:
      ResetField();
      break;
    case GameStateType::GamePlaying:
    case GameStateType::GameContinuePlaying:
      _gameTime += GetTime().DeltaTime();
      break;
    case GameStateType::GameStartAnimation:
    case GameStateType::GameContinueAnimation:
    case GameStateType::GameOverAnimation:
      break;
  }
  CountWaveCooldown();
}

void WorldController::CountDown() {
  const float dt = GetTime().DeltaTime();
  float* timer = nullptr;
  GameStateType next = _gameStatetype;
  switch (_gameStatetype) {
    case GameStateType::GameStartAnimation:
      timer = &_currentGameStartAnimationTime;
      next = GameStateType::GameStart;
      break;
    case GameStateType::GameContinueAnimation:
      timer = &_currentGameContinueAnimationTime;
      next = GameStateType::GameContinue;
      break;
    case GameStateType::GameOverAnimation:
      timer = &_currentGameOverAnimationTime;
      next = GameStateType::GameOver;
      break;
    default:
      return;
  }
  *timer -= dt;
  if (*timer <= 0.0f) {
    *timer = 0.0f;
    SetGameState(next);
  }
}

void WorldController::CheckDeath() {
  // Outside a run there is nothing to end: the player's health reads 0 until the first reset,
  // which would otherwise send the menu straight to GameOver on the first frame.
  if (_gameStatetype == GameStateType::GameNotPlaying) return;
  PlayerController* player = _player.Get();
  if (player != nullptr && player->getHealth() <= 0.0f) SetGameState(GameStateType::GameOver);
}

// Runs on every frame spent in GameNotPlaying or GameOver, not just on entry, so each step must be
// harmless when repeated. A bridge spawner switched on between runs is off again after the next
// frame step.
void WorldController::ResetField() {
  _gameTime = 0.0f;
  if (PlayerController* player = _player.Get()) player->startGame();
  spawnedBoatWave = false;
  _currentWaveType = boatWaveType::Single_Left;
  resetSpawners();
}

// A wave sets the value to 3.0, and the latch opens once it drops below 1, a little over two
// seconds later. It is opened again on each frame until the value reaches -1; from then on the
// countdown has no effect until the next wave.
void WorldController::CountWaveCooldown() {
  waveCooldown -= GetTime().DeltaTime();
  if (IsWholeZero(waveCooldown)) spawnedBoatWave = false;
}

void WorldController::resetSpawners() {
  for (std::size_t i = 1; i < listofBridgeSpawners.size(); ++i) {
    if (BridgeSpawner* spawner = listofBridgeSpawners[i].Get()) spawner->Object().SetActive(false);
  }
}

// Only a pause while GamePlayCounter is exactly 1 is reported. The second event depends on the
// time since the level loaded, not on the run clock: a pause at 45 seconds sends both events, one
// at 75 sends only kGameQuit, and exactly 60 still counts as early.
void WorldController::OnApplicationPause(bool paused) {
  if (!paused) return;
  SaveGameController* saves = SaveGameController::Instance;
  if (saves == nullptr || saves->SaveGameData().GamePlayCounter != 1) return;
  AnalyticsController* analytics = AnalyticsController::Instance;
  if (analytics == nullptr) return;
  analytics->CustomEvent(AnalyticsEvent::kGameQuit);
  if (GetTime().TimeSinceLevelLoad() <= kEngagementSeconds) {
    analytics->CustomEvent(AnalyticsEvent::kGameQuitBeforeEngagement);
  }
}

// ---------------------------------------------------------------------------------------------
// Entry points and state entry

void WorldController::StartGame() {
  // A second call during the countdown would otherwise reload the timer, clear the field and reset
  // the score again. From any other state, live play included, the run starts over.
  if (_gameStatetype == GameStateType::GameStartAnimation) return;
  _currentGameStartAnimationTime = _gameStartAnimationTime;
  SetGameState(GameStateType::GameStartAnimation);
}

void WorldController::GameOver() {
  if (_gameStatetype == GameStateType::GameOverAnimation ||
      _gameStatetype == GameStateType::GameOver) {
    return;
  }
  // The timer is loaded before the state changes, since CountDown drains it from the next Update
  // and a 0 left from the last run would end the state at once.
  _currentGameOverAnimationTime = _gameOverAnimationTime;
  SetGameState(GameStateType::GameOverAnimation);
}

void WorldController::ClearGame() {
  SetGameState(GameStateType::GameNotPlaying);
}

void WorldController::UIGameContinuePassed() {
  _currentGameContinueAnimationTime = _gameContinueAnimationTime;
  SetGameState(GameStateType::GameContinueAnimation);
}

void WorldController::UIGameContinueFailed() {
  SetGameState(GameStateType::GameOver);
}

// The state is stored before the entry actions run, so code they call already reads the new one.
// An entry action may itself call SetGameState; the inner call then decides the final state, so
// nothing after it in the outer call may write the state again.
void WorldController::SetGameState(GameStateType gameStateType) {
  _gameStatetype = gameStateType;
  EnterState(gameStateType);
}

bool WorldController::PauseAllowedIn(GameStateType state) {
  return state != GameStateType::GameStartAnimation &&
         state != GameStateType::GameContinueAnimation && state != GameStateType::GameOverAnimation;
}

void WorldController::EnterState(GameStateType state) {
  _pauseAllowed = PauseAllowedIn(state);
  if (IPauseScreen* pause = IPauseScreen::Current()) pause->SetPause(_pauseAllowed);
  switch (state) {
    case GameStateType::GameNotPlaying:
      ClearAllZombies();
      ReturnEverythingPooled();
      break;
    case GameStateType::GameStartAnimation:
      EnterGameStartAnimation();
      break;
    case GameStateType::GameStart:
      PoolWater();
      SetGameState(GameStateType::GamePlaying);
      break;
    case GameStateType::GameContinueAnimation:
      if (AnalyticsController* analytics = AnalyticsController::Instance) {
        analytics->CustomEvent(AnalyticsEvent::kUIGameContinueYes);
      }
      // The field is emptied when the delay begins and refilled only when it ends, in
      // GameContinue. Level and kill count are left as they were, unlike in
      // EnterGameStartAnimation.
      ReturnEverythingPooled();
      break;
    case GameStateType::GameContinue:
      // The continue emptied the field, water included: lay the strip again, and put one
      // zombie on it so the run does not wait for the next bridge release.
      PoolWater();
      SpawnSomeZombies(1);
      SetGameState(GameStateType::GameContinuePlaying);
      break;
    case GameStateType::GameOver:
      ShowRunEndScreen();
      break;
    case GameStateType::GamePlaying:
    case GameStateType::GameContinuePlaying:
    case GameStateType::GameOverAnimation:
      break;
  }
}

void WorldController::ShowRunEndScreen() {
  // No provider: no run screens in this scene.
  if (IRunEndScreens* screens = IRunEndScreens::Current()) screens->ShowRunEndScreen();
}

// The pools are emptied before SpawnSomeZombies, or the opening zombie would be swept up again.
// The level starts at 1, so that zombie's death is already enough for the first level-up. A
// missing save, game or mission controller skips its own step and the run still starts.
void WorldController::EnterGameStartAnimation() {
  if (SaveGameController* saves = SaveGameController::Instance) {
    saves->SaveGameData().NewGameReset();
  }
  if (GameController* game = GameController::Instance) {
    game->SetScore(0, 0.0f);
  } else {
    Debug::LogError(
        "WorldController.StartGame: there is no game controller to reset the score.");
  }
  if (MissionController* missions = MissionController::Instance) {
    missions->ResetCurrentMissionCheckOnGameplay();
  }
  ReturnEverythingPooled();
  _levelOfDifficulty = 1;
  _numberOfZombieDeathsSinceLastLevelUp = 0;
  SpawnSomeZombies(1);
  SilenceNotifications();
}

void WorldController::ReturnEverythingPooled() {
  if (PoolController* pools = Pools("ReturnAllPooledObjects")) {
    pools->ReturnAllPooledObjects();
    pools->ReturnAllPooledParticleSystems();
  }
}

void WorldController::SilenceNotifications() {
  for (Text* label : {_config.lowerNotificationText.Get(), _config.upperNotificationText.Get()}) {
    if (label == nullptr) continue;
    // A fade still running would write its own alpha over the 0 on its next step, so it is killed
    // first.
    Tweens::Kill(*label, false);
    label->SetAlpha(0.0f);
  }
}

void WorldController::PoolWater() {
  SceneObject* object = TakeFromPool(PoolType::WaterBackground, "PoolWater");
  if (object == nullptr) return;
  auto* water = Carrying<WaterMovement>(*object, PoolType::WaterBackground, "WaterMovement");
  if (water == nullptr) return;
  object->SetParent(&Object());
  object->SetActive(true);
  water->SetUp({0.0f, 0.0f, 0.0f}, true);
}

// Zombies go straight to the pool rather than through PoolZombie, which would report a kill to
// ZombieDied and could spawn replacements while the field is being cleared.
void WorldController::ClearAllZombies() {
  PoolController* pools = Pools("ClearAllZombies");
  if (pools == nullptr) return;
  _zombieScratch.clear();
  GetEngine().FindObjectsOfType<Zombie>(_zombieScratch);
  for (Zombie* zombie : _zombieScratch) {
    if (zombie->IsDestroyed()) continue;
    pools->ReturnPooledObject(PoolType::Zombie, zombie->Object());
  }
  _zombieScratch.clear();
}

// ---------------------------------------------------------------------------------------------
// Wave director

void WorldController::ZombieDied() {
  ++_numberOfZombieDeathsSinceLastLevelUp;
  if (GameController* game = GameController::Instance) {
    game->AddScore(1, 0.0f);
  } else {
    Debug::LogError(
        "WorldController.ZombieDied: there is no game controller to score the kill.");
  }
  // At the top level each kill asks for one new zombie, so the number on the field no longer
  // grows. The kill count keeps rising but has no more effect on the level.
  if (_levelOfDifficulty >= kTopLevel) {
    SpawnSomeZombies(1);
    return;
  }
  // One kill gives level 2 and two zombies, two more give level 3 and three, three more give level
  // 4 and four; levels 5 and 6 then take four kills and send four zombies each. That is 14 kills
  // to the top. The count restarts at each level-up, and below level 4 the second branch asks for
  // as many kills as the current level.
  if (_levelOfDifficulty >= kSteadyLevel && _numberOfZombieDeathsSinceLastLevelUp >= kSteadyWave) {
    ++_levelOfDifficulty;
    SpawnSomeZombies(kSteadyWave);
    _numberOfZombieDeathsSinceLastLevelUp = 0;
  } else if (_numberOfZombieDeathsSinceLastLevelUp >= _levelOfDifficulty) {
    ++_levelOfDifficulty;
    SpawnSomeZombies(_levelOfDifficulty);
    _numberOfZombieDeathsSinceLastLevelUp = 0;
  }
}

// A pair with a missing marker on either side is dropped whole, which keeps both lists in step.
// With five spawns and four targets, the fifth spawn is ignored. Rebuilding on each call also
// restores the entries that SpawnSomeZombies erases.
void WorldController::CollectSpawnPoints() {
  _spawnPositions.clear();
  _targetPositions.clear();
  const auto& spawns = _config.spawnLocationList;
  const auto& targets = _config.initialTargetList;
  for (std::size_t i = 0; i < spawns.size() && i < targets.size(); ++i) {
    const SceneObject* spawn = spawns[i].Get();
    const SceneObject* target = targets[i].Get();
    if (spawn == nullptr || target == nullptr) continue;
    _spawnPositions.push_back(spawn->Position());
    _targetPositions.push_back(target->Position());
  }
}

void WorldController::SpawnSomeZombies(int numZombiesToSpawn) {
  if (numZombiesToSpawn <= 0) return;
  CollectSpawnPoints();
  int count = numZombiesToSpawn;
  const int available = static_cast<int>(_spawnPositions.size());
  if (count > available) {
    Debug::LogError("WorldController.SpawnSomeZombies: asked for " + std::to_string(count) +
                    " zombies but only " + std::to_string(available) +
                    " spawn points pair with a target; spawning " + std::to_string(available) +
                    ".");
    count = available;
  }
  for (int k = 0; k < count; ++k) {
    // Picks from what is left and then erases the pair from both lists at the same index, so no
    // pair is used twice in one call and each spawn keeps its own target. With four pairs,
    // successive draws choose from 4, 3, 2 and 1.
    const int index = GetRandom().Range(static_cast<int>(_spawnPositions.size()));
    const auto at = static_cast<std::ptrdiff_t>(index);
    SpawnZombie(_spawnPositions[static_cast<std::size_t>(index)],
                _targetPositions[static_cast<std::size_t>(index)]);
    _spawnPositions.erase(_spawnPositions.begin() + at);
    _targetPositions.erase(_targetPositions.begin() + at);
  }
}

void WorldController::SpawnZombie(Vector3 startPosition, Vector3 initialTarget) {
  SceneObject* object = TakeFromPool(PoolType::Zombie, "SpawnZombie");
  if (object == nullptr) return;
  auto* zombie = Carrying<Zombie>(*object, PoolType::Zombie, "Zombie");
  if (zombie == nullptr) return;
  if (auto* animator = object->GetComponentInChildren<Animator>(true)) animator->Play("Idle");
  // Zombies become siblings of this object, unlike water, coins and boats, which become its
  // children.
  object->SetParent(Object().Parent());
  object->SetActive(true);
  zombie->SetHealth(kZombiePoolHealth);
  zombie->SetAnimationState();
  // Comes last because setUp writes position, target, state and health itself and so overrides
  // whatever was set before it.
  zombie->setUp(Zombie::ZombieType::Zsmall, startPosition, initialTarget,
                Zombie::ZombieState::LeaveShip);
}

void WorldController::spawnCoin(Vector3 position) {
  SceneObject* object = TakeFromPool(PoolType::IngameCoin, "spawnCoin");
  if (object == nullptr) return;
  auto* coin = Carrying<Coin>(*object, PoolType::IngameCoin, "Coin");
  if (coin == nullptr) return;
  object->SetParent(&Object());
  object->SetActive(true);
  coin->setUp(position);
}

// Two guards apply: the given time must truncate to 0, so 0.4 passes and 1.2 returns, and the
// latch must be open. Latch and cooldown are set together, so that CountWaveCooldown can open the
// latch again.
void WorldController::setWaveType(float gameTime) {
  if (!IsWholeZero(gameTime)) return;
  _currentWaveType = boatWaveType::Single_Left;
  if (spawnedBoatWave) return;
  spawnBoatWave(boatWaveType::Single_Left);
  spawnedBoatWave = true;
  waveCooldown = kWaveCooldown;
}

void WorldController::spawnBoatWave(boatWaveType waveType) {
  switch (waveType) {
    case boatWaveType::Single_Left:
      SpawnBoat({-24.0f, -1.84f, 0.0f}, _gameTime, 1, waveType);
      break;
    case boatWaveType::Single_Right:
      SpawnBoat({24.0f, -1.84f, 0.0f}, _gameTime, 0, waveType);
      break;
    case boatWaveType::Single_Top:
      SpawnBoat({-20.0f, 6.0f, 0.0f}, _gameTime, 2, waveType);
      break;
    case boatWaveType::Double_LeftAndRight:
    case boatWaveType::Triple_LeftRightTop:
      break;
  }
}

void WorldController::SpawnBoat(Vector3 position, float gameTime, int Target_1, boatWaveType type) {
  SceneObject* object = TakeFromPool(PoolType::Boat, "SpawnBoat");
  if (object == nullptr) return;
  auto* boat = Carrying<Boat>(*object, PoolType::Boat, "Boat");
  if (boat == nullptr) return;
  object->SetParent(&Object());
  boat->setUp(position, gameTime, Target_1, type);
  object->SetActive(true);
}

void WorldController::RandomWaveNotificationNonsense(bool endless) {
  const auto& messages = endless ? _config.endlessWaveMessages : _config.randomWaveMessages;
  if (messages.empty()) {
    Debug::LogError(std::string("WorldController.RandomWaveNotificationNonsense: the ") +
                    (endless ? "endless" : "random") + " wave message list is empty.");
    return;
  }
  Text* lower = _config.lowerNotificationText.Get();
  Text* upper = _config.upperNotificationText.Get();
  if (lower == nullptr && upper == nullptr) {
    Debug::LogError("WorldController.RandomWaveNotificationNonsense: no notification label.");
    return;
  }
  const std::string& message =
      messages[static_cast<std::size_t>(GetRandom().Range(static_cast<int>(messages.size())))];
  const auto fade = [](Text& label, float to) {
    Text* text = &label;
    return Tweens::Float(
        label, [text] { return text->Alpha(); }, [text](float a) { text->SetAlpha(a); }, to,
        kNotificationFadeSeconds);
  };
  TweenSequence sequence = Tweens::Sequence(*this);
  // The first pass fades in, the second fades out. In each pass the first label present is
  // appended and the other joined, so both change together and the passes follow one another: 0.5
  // + 0.5 gives one second. Resetting `first` per pass keeps this true when only one label exists.
  for (float to : {1.0f, 0.0f}) {
    bool first = true;
    for (Text* label : {lower, upper}) {
      if (label == nullptr) continue;
      if (to == 1.0f) label->SetText(message);
      if (first) {
        sequence.Append(fade(*label, to));
      } else {
        sequence.Join(fade(*label, to));
      }
      first = false;
    }
  }
}

}  // namespace hs
