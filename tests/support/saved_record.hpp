#pragma once
// Writes a save file the way the game does, for tests that start the game on a prepared record
// (coins to spend, missions done): a save controller of its own, on its own loop, over the
// storage the game will read, takes the edits and saves once. The file carries a valid digest,
// so the game loads it as its own.
//
//   testing::WriteSavedRecord(storage, crypto, [](SaveGameData& r) { r.Coin = 50; });

#include <string>
#include <utility>

#include "host/core/headless_runner.hpp"
#include "host/services/crypto.hpp"
#include "host/services/storage.hpp"
#include "progression/save_game_controller.hpp"

namespace hs::testing {

template <class Edit>
void WriteSavedRecord(Storage& storage, const Crypto& crypto, Edit&& edit,
                      std::string version = "0.1.0") {
  HeadlessRunner runner;
  auto& saves = runner.GetEngine()
                    .CreateObject("SaveGameController")
                    .AddComponent<SaveGameController>(storage, crypto, std::move(version));
  std::forward<Edit>(edit)(saves.SaveGameData());
  saves.SaveGame();
}

}  // namespace hs::testing
