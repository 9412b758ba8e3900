#pragma once
// The run's owner: the game state every moving thing reads, the three timed hand-over states
// (start, continue, game over), the run clock, the per-frame reset between runs, and the wave
// director (kill-driven difficulty ramp, zombie and coin spawns, boat waves, notifications).
//
// FRAME STEP (Update), in this order:
//   1. countdown of the state's delay (start / continue / game over); at or below 0 the timer is
//      set to 0 and the pass-through state (GameStart / GameContinue / GameOver) is entered
//   2. death check: a player at or below 0 health sends the run straight to GameOver (not in
//      GameNotPlaying: no run is under way, and the player's health is 0 before its first reset)
//   3. per-state work on the state reached: the reset in GameNotPlaying and GameOver (run clock
//      0, player back at the origin with full health, boat-wave latch open, only the first
//      bridge spawner kept); the run clock advancing in live play
//   4. the boat-wave cooldown counts down, unbounded; while it truncates to 0 the latch opens
//
// LIVE PLAY is GamePlaying or GameContinuePlaying (IsLivePlay): after a granted continue the run
// clock advances again and, on entering GameContinue, the first water tile is laid again and one
// zombie is spawned, so the field comes alive just as at the start of a run.
//
// SetGameState is re-entrant: the screens it calls on entering GameOver may enter GameOver again
// before it returns.
//
// Singleton: the first instance survives scene loads; a later one destroys its own object.

#include <cstdint>
#include <string>
#include <vector>

#include "host/core/component_handle.hpp"
#include "host/core/object_handle.hpp"
#include "host/core/singleton_component.hpp"
#include "util/vector.hpp"

namespace hs {

class BridgeSpawner;
class PlayerController;
class Text;
class Zombie;

class WorldController : public SingletonComponent<WorldController> {
 public:
  enum class GameStateType : std::uint8_t {
    GameNotPlaying = 0,
    GameStartAnimation = 1,
    GameStart = 2,  // pass-through: no frame observes it
    GamePlaying = 3,
    GameContinueAnimation = 4,
    GameContinue = 5,  // pass-through: no frame observes it
    GameContinuePlaying = 6,
    GameOverAnimation = 7,
    GameOver = 8,
  };

  enum class boatWaveType : std::uint8_t {
    Single_Left = 0,
    Single_Right = 1,
    Single_Top = 2,
    Double_LeftAndRight = 3,
    Triple_LeftRightTop = 4,
  };

  // Values set with the scene. Markers are read at spawn time, so they may move.
  struct Config {
    float gameStartAnimationTime = 0.0f;          // seconds; 0 or less hands over on the next frame
    float gameContinueAnimationTime = 0.0f;       // seconds
    float gameOverAnimationTime = 0.0f;           // seconds
    std::vector<ObjectHandle> spawnLocationList;  // zombie spawn points
    std::vector<ObjectHandle> initialTargetList;  // index for index: each spawn's first target
    ComponentHandle<Text> lowerNotificationText;
    ComponentHandle<Text> upperNotificationText;
    std::vector<std::string> randomWaveMessages;
    std::vector<std::string> endlessWaveMessages;
  };

  WorldController();
  explicit WorldController(Config config);
  // Replaces the scene values (markers, labels, messages, delays); the state is kept.
  void Configure(Config config);

  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  // ---- run entry points (screens) ----
  GameStateType GameState() const { return _gameStatetype; }
  // GamePlaying or GameContinuePlaying: the run is live (see LIVE PLAY).
  bool IsLivePlay() const { return IsLivePlay(_gameStatetype); }
  static bool IsLivePlay(GameStateType state);
  // Ignored during a start countdown; otherwise begins a fresh run.
  void StartGame();
  // Through GameOverAnimation; ignored in GameOverAnimation and GameOver.
  void GameOver();
  // Back to no run.
  void ClearGame();
  void UIGameContinuePassed();
  void UIGameContinueFailed();
  // Stores the state and runs its entry actions; pass-through states enter their successor.
  void SetGameState(GameStateType gameStateType);
  // Seconds of live play since the last reset.
  float getGameTime() const { return _gameTime; }
  // Lays the first water tile at the origin, under this object.
  void PoolWater();
  // Deactivates every bridge spawner but the first.
  void resetSpawners();
  // Sends every active zombie back to its pool without counting a kill, dropping a coin or
  // scoring (leaving the field is not killing).
  void ClearAllZombies();

  // ---- wave director ----
  // A kill: score + 1 and the difficulty ramp, which may spawn more zombies.
  void ZombieDied();
  // numZombiesToSpawn zombies at distinct random spawn points (fewer when markers are short,
  // logged).
  void SpawnSomeZombies(int numZombiesToSpawn);
  void SpawnZombie(Vector3 startPosition, Vector3 initialTarget);
  void spawnCoin(Vector3 position);
  // Boat-wave entry point: only acts when gameTime truncates to 0.
  void setWaveType(float gameTime);
  void spawnBoatWave(boatWaveType waveType);
  void SpawnBoat(Vector3 position, float gameTime, int Target_1, boatWaveType type);
  boatWaveType GetBoatWave() const { return _currentWaveType; }
  // Shows a random message on both notification labels for about a second.
  void RandomWaveNotificationNonsense(bool endless);

  // ---- read-outs ----
  int LevelOfDifficulty() const { return _levelOfDifficulty; }
  int NumberOfZombieDeathsSinceLastLevelUp() const { return _numberOfZombieDeathsSinceLastLevelUp; }
  bool SpawnedBoatWave() const { return spawnedBoatWave; }
  float WaveCooldown() const { return waveCooldown; }
  PlayerController* Player() const { return _player.Get(); }
  int BridgeSpawnerCount() const { return static_cast<int>(listofBridgeSpawners.size()); }
  BridgeSpawner* GetBridgeSpawner(int index) const;
  const Config& GetConfig() const { return _config; }
  // Whether the player may open the pause screen in the current state (set on every entry).
  bool PauseAllowed() const { return _pauseAllowed; }
  static bool PauseAllowedIn(GameStateType state);

 private:
  void CountDown();
  void CheckDeath();
  void ResetField();
  void CountWaveCooldown();
  void EnterState(GameStateType state);
  void EnterGameStartAnimation();
  // The continue offer while the run's one continue is still open, else the game-over screen.
  void ShowRunEndScreen();
  void ReturnEverythingPooled();
  void SilenceNotifications();
  // Fills _spawnPositions/_targetPositions with the live markers that pair up, index for index.
  void CollectSpawnPoints();

  Config _config;
  float _gameStartAnimationTime = 0.0f;  // seconds
  float _currentGameStartAnimationTime = 0.0f;
  float _gameContinueAnimationTime = 0.0f;
  float _currentGameContinueAnimationTime = 0.0f;
  float _gameOverAnimationTime = 0.0f;
  float _currentGameOverAnimationTime = 0.0f;
  GameStateType _gameStatetype = GameStateType::GameNotPlaying;
  float _gameTime = 0.0f;  // seconds of live play since the last reset
  bool spawnedBoatWave = false;
  float waveCooldown = 0.0f;  // seconds; counted down without a lower bound
  boatWaveType _currentWaveType = boatWaveType::Single_Left;
  ComponentHandle<PlayerController> _player;
  std::vector<ComponentHandle<BridgeSpawner>> listofBridgeSpawners;
  int _levelOfDifficulty = 0;  // 1..6 during a run
  int _numberOfZombieDeathsSinceLastLevelUp = 0;
  bool _pauseAllowed = true;

  // Scratch lists kept warm so that spawning and clearing allocate nothing.
  std::vector<Vector3> _spawnPositions;
  std::vector<Vector3> _targetPositions;
  std::vector<Zombie*> _zombieScratch;
};

}  // namespace hs
