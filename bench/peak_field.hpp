#pragma once
// The peak-load field the frame and renderer benchmarks share: the shipped game on the
// headless loop, past its loading scene into live play, with a crowd of zombies round the
// player, who is kept alive for real (see game_frame_bench.cpp).

#include <memory>
#include <string>
#include <vector>

#include "app/asset_paths.hpp"
#include "app/headless_game.hpp"
#include "app/launch_options.hpp"
#include "host/core/frame_stage.hpp"
#include "platform/headless/memory_storage.hpp"
#include "testing/game_probe.hpp"
#include "util/settings.hpp"

namespace hs {

class Engine;
class WorldController;

namespace bench {

// A game past its loading scene and into live play (the autoplayer plays when `bot`).
class RunningGame {
 public:
  explicit RunningGame(bool bot);
  static bool LivePlay();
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
  explicit FullHealthAfterContacts(Engine& engine);
  ~FullHealthAfterContacts();
  FullHealthAfterContacts(const FullHealthAfterContacts&) = delete;
  FullHealthAfterContacts& operator=(const FullHealthAfterContacts&) = delete;

  // Health points given back so far.
  double Restored() const { return _restored; }

 private:
  void Restore();

  Engine& _engine;
  StageId _stage = 0;
  double _restored = 0.0;
};

int ZombiesAlive(const GameProbe& probe, std::vector<GameProbe::ZombieView>& zombies);

// Zombies on a ring round the player (which stands at the origin) until `crowd` are alive,
// coins on an outer ring until 30 lie about, so no coin is picked up; the bridge spawners
// switched off, so the crowd keeps its size.
void FillField(HeadlessGame& game, WorldController& world, int crowd);

// Steps the set-up frames: the crowd walks in, then every one of the check frames must be live
// play with the whole crowd alive and the contact pass holding contacts, and the crowd must
// strike the player in them. An empty string when it holds, else what failed.
std::string WalkCrowdIn(HeadlessGame& game, const FullHealthAfterContacts& health, int crowd);

}  // namespace bench
}  // namespace hs
