// Saving the record allocates nothing once warm, into memory and through the real data folder:
// the game saves on every coin picked up, and those frames must cost no more than any other.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "allocation_counter.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "platform/posix/posix_storage.hpp"
#include "progression/full_save_record.hpp"
#include "progression/save_game_controller.hpp"
#include "support/temp_folder.hpp"

namespace hs {
namespace {

// Allocations made by `saves` saves of a full record whose numbers keep changing, after one
// warm-up save.
std::uint64_t AllocationsOfSaves(Storage& storage, int saves) {
  HeadlessRunner runner;
  OpenSslCrypto crypto;
  SaveGameController& save =
      runner.GetEngine().CreateObject("Save").AddComponent<SaveGameController>(storage, crypto,
                                                                               "1.0.0");
  test::FillFullRecord(save.SaveGameData());
  save.SaveGame();
  const std::uint64_t before = bench::AllocationCount();
  for (int i = 0; i < saves; ++i) {
    SaveGameData& r = save.SaveGameData();
    r.Coin = i * 997;  // texts of changing length
    r.Score += 1;
    r.AlphaModifier = 0.01f * static_cast<float>(i);
    r.MissionCounterArray[static_cast<std::size_t>(i % 50)] = i * 123457;
    save.SaveGame();
    EXPECT_TRUE(save.LastSaveStatus()) << save.LastSaveStatus().Message();
  }
  return bench::AllocationCount() - before;
}

TEST(SaveAllocations, AWarmSaveIntoMemoryAllocatesNothing) {
  MemoryStorage storage;
  EXPECT_EQ(AllocationsOfSaves(storage, 500), 0u);
}

TEST(SaveAllocations, AWarmSaveThroughTheDataFolderAllocatesNothing) {
  testing::TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  PosixStorage storage(folder.Path());
  EXPECT_EQ(AllocationsOfSaves(storage, 50), 0u);
}

}  // namespace
}  // namespace hs
