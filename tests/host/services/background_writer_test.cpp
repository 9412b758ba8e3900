/*
 * Exercises a writer that saves texts in the background, using real files whose fsync is slowed by
 * 20 ms. The delay keeps one write busy while more texts arrive, which lets the tests see pending
 * texts collapse into the newest one. They also check that destroying the writer still stores the
 * last text.
 */
#include "host/services/background_writer.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/posix/posix_storage.hpp"
#include "support/temp_folder.hpp"

namespace hs {
namespace {

// A disk whose every sync takes a while, as a phone's flash under load.
PosixStorage SlowDisk(const std::string& folder) {
  FileSystemCalls calls = FileSystemCalls::Real();
  calls.fsync = [](int fd) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ::fsync(fd);
  };
  return PosixStorage(folder, calls);
}

TEST(BackgroundWriter, TextsHandedOverDuringAWriteCoalesceIntoTheNewest) {
  testing::TempFolder folder;
  PosixStorage storage = SlowDisk(folder.Path());
  BackgroundWriter writer(storage, "GameData.dat", "GameData.dat.previous");
  for (int i = 1; i <= 50; ++i) writer.Submit("record " + std::to_string(i), i > 1);
  writer.Flush();
  EXPECT_LT(writer.Writes(), 10) << "every text written one by one";
  EXPECT_EQ(storage.ReadAll("GameData.dat", 100).Value(), "record 50");
  // Starts as an error, so the success expected below can only have come from TakeOutcome.
  WriteOutcome outcome = Error{"none"};
  ASSERT_TRUE(writer.TakeOutcome(outcome));
  EXPECT_TRUE(outcome) << outcome.Message();
  EXPECT_FALSE(writer.TakeOutcome(outcome));  // taken once
}

TEST(BackgroundWriter, GoingAwayWritesWhatIsPending) {
  testing::TempFolder folder;
  PosixStorage storage = SlowDisk(folder.Path());
  {
    // The inner scope destroys the writer before the storage it refers to. Without a Flush call,
    // the destructor alone has to get "last" onto the disk.
    BackgroundWriter writer(storage, "GameData.dat", "GameData.dat.previous");
    writer.Submit("first", false);
    writer.Submit("last", true);
  }
  EXPECT_EQ(storage.ReadAll("GameData.dat", 100).Value(), "last");
}

}  // namespace
}  // namespace hs
