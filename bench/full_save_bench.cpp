// SaveGame of a full record (tests/progression/full_save_record.hpp: every array at its length,
// ten run scores, every shop item owned, every mission counted and claimed, a long list of used
// promotions); saved into memory (the main-thread work besides the durable write) and through
// the real data folder.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/progression/full_save_record.hpp"
#include "../tests/support/temp_folder.hpp"
#include "allocation_counter.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "platform/posix/posix_storage.hpp"
#include "progression/save_game_controller.hpp"

namespace hs {
namespace {

template <class MakeStorage>
void SaveFullRecord(benchmark::State& state, MakeStorage makeStorage) {
  HeadlessRunner runner;
  auto storage = makeStorage();
  OpenSslCrypto crypto;
  SaveGameController& save =
      runner.GetEngine().CreateObject("Save").AddComponent<SaveGameController>(*storage, crypto,
                                                                               "1.0.0");
  test::FillFullRecord(save.SaveGameData());
  save.SaveGame();
  std::uint64_t allocations = 0;
  for (auto _ : state) {
    ++save.SaveGameData().Score;
    const std::uint64_t before = bench::AllocationCount();
    save.SaveGame();
    allocations += bench::AllocationCount() - before;
  }
  if (!save.LastSaveStatus()) state.SkipWithError(save.LastSaveStatus().Message().c_str());
  state.counters["allocs/save"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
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
