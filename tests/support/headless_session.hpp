#pragma once
// The real game in-process, headless, over a data folder in memory, with the shipped assets and
// settings, as the session tests and allocation checks run it:
//
//   testing::HeadlessSession session(options);
//   ASSERT_TRUE(session.Start()) << session.Problem();
//   while (...) ASSERT_TRUE(session.game->Step());
//
// The storage is the session's own, so a test can inject faults into it before Start().

#include <memory>
#include <string>

#include "app/asset_paths.hpp"
#include "app/headless_game.hpp"
#include "app/launch_options.hpp"
#include "app/settings_loader.hpp"
#include "platform/headless/memory_storage.hpp"
#include "util/settings.hpp"

namespace hs::testing {

struct HeadlessSession {
  explicit HeadlessSession(const LaunchOptions& launch)
      : options(launch), assets(FindAssetPaths("", "")), settings(LoadSettings(options, assets)) {
    if (settings) game = std::make_unique<HeadlessGame>(options, settings.Value(), assets, storage);
  }

  // False when the settings did not load or the game did not start (see Problem()).
  bool Start() {
    if (!game) return false;
    const Status started = game->Start();
    _problem = started ? "" : started.Message();
    return started.IsOk();
  }
  std::string Problem() const { return settings ? _problem : settings.Message(); }

  LaunchOptions options;
  AssetPaths assets;
  Result<Settings> settings;
  MemoryStorage storage;
  std::unique_ptr<HeadlessGame> game;  // last: it goes before the storage and settings it uses

 private:
  std::string _problem;
};

}  // namespace hs::testing
