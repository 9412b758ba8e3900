#include "platform/headless/memory_storage.hpp"

#include <gtest/gtest.h>

namespace hs {
namespace {

TEST(MemoryStorage, InjectedFaultsLeaveTheOldContents) {
  using Step = MemoryStorage::FaultStep;
  const auto replace = [](MemoryStorage& storage) {
    return storage.ReplaceAtomically("GameData.dat", "new");
  };
  const auto replaceKeeping = [](MemoryStorage& storage) {
    return storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", "new");
  };
  // The unary plus turns each captureless lambda into a plain function pointer, giving both the
  // one type this list needs. With three steps and two error codes, 12 combinations run, each on
  // new storage.
  for (WriteOutcome (*write)(MemoryStorage&) : {+replace, +replaceKeeping}) {
    for (const Step step : {Step::Write, Step::Sync, Step::Rename}) {
      for (const int code : {ENOSPC, EIO}) {
        MemoryStorage storage;
        storage.SetFile("GameData.dat", "old");
        storage.SetFile("GameData.dat.previous", "older");
        storage.InjectFault(step, code);
        const Status failed = write(storage);
        ASSERT_FALSE(failed.IsOk());
        EXPECT_EQ(failed.Code(), code);
        EXPECT_EQ(storage.File("GameData.dat"), "old");
        EXPECT_EQ(storage.File("GameData.dat.previous"), "older");
        // A one-shot fault is used up; the next save goes through.
        ASSERT_TRUE(write(storage).IsOk());
        EXPECT_EQ(storage.File("GameData.dat"), "new");
      }
    }
  }
}

// The first write finds no file to keep, so no previous one appears. After "1", "2" and "3" the
// previous file holds "2", and "1" is gone.
TEST(MemoryStorage, ReplaceKeepingPreviousKeepsTheOldFileWhenThereIsOne) {
  MemoryStorage storage;
  ASSERT_TRUE(storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", "1").IsOk());
  EXPECT_FALSE(storage.Exists("GameData.dat.previous"));
  ASSERT_TRUE(storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", "2").IsOk());
  ASSERT_TRUE(storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", "3").IsOk());
  EXPECT_EQ(storage.File("GameData.dat"), "3");
  EXPECT_EQ(storage.File("GameData.dat.previous"), "2");
  EXPECT_EQ(storage.ReplaceCount(), 3);
  // Keeping the previous version under the file's own name is refused, as is a name that leaves
  // the folder; neither touches the contents.
  EXPECT_FALSE(storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat", "4").IsOk());
  EXPECT_FALSE(storage.ReplaceKeepingPrevious("GameData.dat", "../x", "4").IsOk());
  EXPECT_EQ(storage.File("GameData.dat"), "3");
}

TEST(MemoryStorage, StickyFaultsLastUntilCleared) {
  MemoryStorage storage;
  // The last argument makes the fault sticky, so one injection fails both the append and the
  // replace below.
  storage.InjectFault(MemoryStorage::FaultStep::Write, ENOSPC, true);
  EXPECT_FALSE(storage.Append("Debug.dat", "a").IsOk());
  EXPECT_FALSE(storage.ReplaceAtomically("GameData.dat", "a").IsOk());
  EXPECT_FALSE(storage.Exists("GameData.dat"));
  storage.ClearFault();
  ASSERT_TRUE(storage.Append("Debug.dat", "a").IsOk());
  ASSERT_TRUE(storage.Append("Debug.dat", "b").IsOk());
  EXPECT_EQ(storage.ReadAll("Debug.dat", 10).Value(), "ab");
  // Two bytes against a limit of 1 give an error, not a shortened text.
  EXPECT_EQ(storage.ReadAll("Debug.dat", 1).Code(), EFBIG);
  EXPECT_EQ(storage.ReadAll("missing", 1).Code(), ENOENT);
  ASSERT_TRUE(storage.Rename("Debug.dat", "Debug.old").IsOk());
  EXPECT_EQ(storage.File("Debug.old"), "ab");
  EXPECT_FALSE(storage.Exists("Debug.dat"));
  EXPECT_FALSE(storage.Exists("../Debug.old"));
}

}  // namespace
}  // namespace hs
