// What one save costs: the record's text twice and its digest (in memory), and a whole save
// through the real data folder with its atomic replace and sync (on the disk the bench runs on).
#include <benchmark/benchmark.h>

#include "../tests/support/temp_folder.hpp"
#include "host/core/headless_runner.hpp"
#include "host/services/background_writer.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "platform/posix/posix_storage.hpp"
#include "progression/save_game_codec.hpp"
#include "progression/save_game_controller.hpp"

namespace hs {
namespace {

SaveGameController& MakeController(HeadlessRunner& runner, Storage& storage, const Crypto& crypto) {
  return runner.GetEngine().CreateObject("Save").AddComponent<SaveGameController>(storage, crypto,
                                                                                  "1.0.0");
}

void BM_SaveToMemory(benchmark::State& state) {
  HeadlessRunner runner;
  MemoryStorage storage;
  OpenSslCrypto crypto;
  SaveGameController& save = MakeController(runner, storage, crypto);
  for (auto _ : state) {
    ++save.SaveGameData().Coin;
    save.SaveGame();
  }
}
BENCHMARK(BM_SaveToMemory);

void BM_SaveToDataFolder(benchmark::State& state) {
  testing::TempFolder folder;
  HeadlessRunner runner;
  PosixStorage storage(folder.Path());
  OpenSslCrypto crypto;
  SaveGameController& save = MakeController(runner, storage, crypto);
  for (auto _ : state) {
    ++save.SaveGameData().Coin;
    save.SaveGame();
  }
}
BENCHMARK(BM_SaveToDataFolder)->Unit(benchmark::kMicrosecond);

// The frame thread's part of a window save: the text and its digest, handed to the writer
// thread, which writes to the data folder meanwhile (and coalesces what comes in faster).
void BM_SaveThroughTheWriterThread(benchmark::State& state) {
  testing::TempFolder folder;
  HeadlessRunner runner;
  PosixStorage storage(folder.Path());
  OpenSslCrypto crypto;
  BackgroundWriter writer(storage, std::string(SaveGameController::kFileName),
                          std::string(SaveGameController::kPreviousFileName));
  SaveGameController& save =
      runner.GetEngine().CreateObject("Save").AddComponent<SaveGameController>(storage, crypto,
                                                                               "1.0.0", &writer);
  for (auto _ : state) {
    ++save.SaveGameData().Coin;
    save.SaveGame();
  }
  save.FlushSaves();
  state.counters["writes"] = static_cast<double>(writer.Writes());
}
BENCHMARK(BM_SaveThroughTheWriterThread)->Unit(benchmark::kMicrosecond);

void BM_ParseSaveText(benchmark::State& state) {
  const std::string text = SaveGameCodec::ToText(SaveGameData{});
  for (auto _ : state) benchmark::DoNotOptimize(SaveGameCodec::ParseText(text));
}
BENCHMARK(BM_ParseSaveText);

}  // namespace
}  // namespace hs
