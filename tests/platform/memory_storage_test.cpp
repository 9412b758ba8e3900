#include "platform/headless/memory_storage.hpp"

#include <gtest/gtest.h>

namespace hs {
namespace {

TEST(MemoryStorage, InjectedFaultsLeaveTheOldContents) {
  using Step = MemoryStorage::FaultStep;
  MemoryStorage storage;
  for (const Step step : {Step::Write, Step::Sync, Step::Rename}) {
    for (const int code : {ENOSPC, EIO}) {
      storage.SetFile("GameData.dat", "old");
      storage.InjectFault(step, code);
      const Status failed = storage.ReplaceAtomically("GameData.dat", "new");
      ASSERT_FALSE(failed.IsOk());
      EXPECT_EQ(failed.Code(), code);
      EXPECT_EQ(storage.File("GameData.dat"), "old");
      // A one-shot fault is used up; the next save goes through.
      ASSERT_TRUE(storage.ReplaceAtomically("GameData.dat", "new").IsOk());
      EXPECT_EQ(storage.File("GameData.dat"), "new");
    }
  }
}

TEST(MemoryStorage, StickyFaultsLastUntilCleared) {
  MemoryStorage storage;
  storage.InjectFault(MemoryStorage::FaultStep::Write, ENOSPC, true);
  EXPECT_FALSE(storage.Append("Debug.dat", "a").IsOk());
  EXPECT_FALSE(storage.ReplaceAtomically("GameData.dat", "a").IsOk());
  EXPECT_FALSE(storage.Exists("GameData.dat"));
  storage.ClearFault();
  ASSERT_TRUE(storage.Append("Debug.dat", "a").IsOk());
  ASSERT_TRUE(storage.Append("Debug.dat", "b").IsOk());
  EXPECT_EQ(storage.ReadAll("Debug.dat", 10).Value(), "ab");
  EXPECT_EQ(storage.ReadAll("Debug.dat", 1).Code(), EFBIG);
  EXPECT_EQ(storage.ReadAll("missing", 1).Code(), ENOENT);
  ASSERT_TRUE(storage.Rename("Debug.dat", "Debug.old").IsOk());
  EXPECT_EQ(storage.File("Debug.old"), "ab");
  EXPECT_FALSE(storage.Exists("Debug.dat"));
  EXPECT_FALSE(storage.Exists("../Debug.old"));
}

}  // namespace
}  // namespace hs
