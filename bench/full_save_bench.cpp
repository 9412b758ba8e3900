// SaveGame of a full record: every array at its length, ten run scores, every shop item owned,
// every mission counted and claimed, a long list of used promotions; saved into memory (the
// main-thread work besides the durable write) and through the real data folder.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/support/temp_folder.hpp"
#include "allocation_counter.hpp"
#include "platform/headless/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "platform/posix/posix_storage.hpp"
#include "progression/save_game_controller.hpp"

namespace hs {
namespace {

void Fill(SaveGameData& data) {
  data.Score = 1234;
  data.HighScore = 987654;
  data.GamePlayCounter = 4321;
  data.GameOverScoreList.clear();
  for (int i = 0; i < 10; ++i) data.GameOverScoreList.push_back(1000 - i * 37);
  data.AlphaModifier = 0.137f;
  for (int i = 0; i < 40; ++i) data.CrossPromotionUsedPidList.push_back(100000 + i);
  data.UIRateGameNextShowTime = 638400000000000000;
  data.Coin = 2147480000;
  data.CurrentEquippedShopItem = 49;
  data.OwnShopItemArray.fill(true);
  for (int i = 0; i < SaveGameData::kArrayLength; ++i) {
    data.MissionCounterArray[static_cast<std::size_t>(i)] = 100000 + i;
    data.MissionClaimedCounterArray[static_cast<std::size_t>(i)] = 1;
  }
  data.CurrentMissionType = static_cast<MissionType>(SaveGameData::kArrayLength - 1);
  data.AdsDelayCounter = 3;
  data.AdsTemporarilyDisabled = true;
}

template <class MakeStorage>
void SaveFullRecord(benchmark::State& state, MakeStorage makeStorage) {
  HeadlessRunner runner;
  auto storage = makeStorage();
  OpenSslCrypto crypto;
  SaveGameController& save =
      runner.GetEngine().CreateObject("Save").AddComponent<SaveGameController>(*storage, crypto,
                                                                                "1.0.0");
  Fill(save.SaveGameData());
  save.SaveGame();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    ++save.SaveGameData().Score;
    const std::uint64_t before = bench::AllocationCount();
    save.SaveGame();
    allocations += bench::AllocationCount() - before;
  }
  if (!save.LastSaveStatus()) state.SkipWithError(save.LastSaveStatus().Message().c_str());
  state.counters["allocs/save"] = benchmark::Counter(static_cast<double>(allocations),
                                                     benchmark::Counter::kAvgIterations);
}

void BM_SaveFullRecordToMemory(benchmark::State& state) {
  SaveFullRecord(state, [] { return std::make_unique<MemoryStorage>(); });
}
BENCHMARK(BM_SaveFullRecordToMemory)->Unit(benchmark::kMicrosecond);

void BM_SaveFullRecordToDataFolder(benchmark::State& state) {
  testing::TempFolder folder;
  SaveFullRecord(state, [&] { return std::make_unique<PosixStorage>(folder.Path()); });
}
BENCHMARK(BM_SaveFullRecordToDataFolder)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hs
