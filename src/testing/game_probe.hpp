#pragma once
// Reads the running game for the trace, the headless summary and the autoplayer: the one place
// that knows where each figure lives. A figure whose owner is not in the scene (no run world
// in the loading scene, say) reads as absent, and the trace leaves its field out.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "testing/field_scan.hpp"
#include "util/vector.hpp"

namespace hs {

class Engine;
class PlayerController;

class GameProbe {
 public:
  struct Record {
    int score = 0;
    int highScore = 0;
    int coins = 0;
  };
  struct Counters {
    int runs = 0;       // runs started in this process
    int gameOvers = 0;  // game-over screens shown in this process
  };
  struct Difficulty {
    int level = 0;
    int deathsSinceLevel = 0;
    float gameTime = 0.0f;  // seconds of live play since the last reset
  };
  struct Mission {
    std::string_view current;  // "Mission3"
    int counter = 0;
    int target = 0;
    bool complete = false;  // counter at its target
    bool completedInRun = false;
  };
  struct ZombieView {
    Vector3 position;
    std::string_view state;  // "FollowPlayer"
    float hp = 0.0f;
    bool alive = false;  // not dead, and on the field rather than waiting in its pool
  };

  explicit GameProbe(Engine& engine);

  // The run's game state by name ("GamePlaying"); empty without a run world.
  std::string_view State() const;
  // The screen on top ("Game", "GameOver"); empty while no screen controller exists.
  std::string_view Screen() const;
  // A run of equal entries of the screen stack: `count` times the screen `screen`.
  struct ScreenRun {
    std::string_view screen;  // "Display", "Game", ...
    std::size_t count = 0;
  };
  // The screen stack, bottom first, as runs of one screen ("Display" once, "Game" three times
  // after two restarts, ...); `out` is replaced (empty without a screen controller).
  void ScreenStack(std::vector<ScreenRun>& out) const;
  std::optional<Record> Progress() const;
  struct Hero {
    float health = 0.0f;
    Vector3 position;
    std::string_view facing;  // "Front", "Back", "Left", "Right"
  };
  // The player's character: the run world's, else the first in the scene; null without one.
  PlayerController* Player() const;
  std::optional<Hero> PlayerState() const;
  std::optional<Counters> RunCounters() const;
  std::optional<Difficulty> Level() const;
  std::optional<Mission> CurrentMission() const;
  // The zombies on the field (active in hierarchy), in hierarchy order; `out` is replaced.
  void Zombies(std::vector<ZombieView>& out) const;
  struct PoolSize {
    std::string_view pool;  // "Zombie"
    int objects = 0;        // every object the pool has made (pools never shrink)
  };
  // The object pools in their fixed order; `out` is replaced (empty without a pool controller).
  void PoolSizes(std::vector<PoolSize>& out) const;
  int CoinsOnField() const;
  // Where the coins on the field are; `out` is replaced.
  void CoinPositions(std::vector<Vector3>& out) const;
  int BulletsFlying() const;

 private:
  Engine& _engine;
  // Kept warm so that reading the field allocates nothing.
  mutable FieldScan _field;
  mutable std::string _missionName;
};

}  // namespace hs
