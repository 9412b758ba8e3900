// Kills a process that keeps saving at random moments: after every kill the data folder must load
// as a complete record, the one saved before or a later one, never a torn or flagged file.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "host/services/background_writer.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "platform/posix/posix_storage.hpp"
#include "progression/save_game_controller.hpp"
#include "save_fixture.hpp"
#include "support/crash_harness.hpp"
#include "support/temp_folder.hpp"

namespace hs::test {
namespace {

// `threaded`: the saves go through a background writer, as in the window, so kills also land
// while that thread writes.
void RunSaveKillCampaign(bool threaded) {
  testing::TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  // A killed process loses nothing that reached the kernel, so syncing to the disk (which only
  // matters for power loss) is skipped here: it would only make the thousand saves slower.
  FileSystemCalls calls = FileSystemCalls::Real();
  calls.fsync = [](int) { return 0; };
  calls.fsyncFolder = [](int) { return 0; };
  PosixStorage storage(folder.Path(), calls);
  OpenSslCrypto crypto;
  SaveLog log;
  auto writer = std::make_unique<SaveLaunch>(storage, crypto);
  std::unique_ptr<BackgroundWriter> thread;  // made in each child: threads do not survive fork

  // Generation g saves Coin = g and Score = g % 1000, so a torn mix of two records shows.
  const auto rewrite = [&](std::int64_t generation) {
    if (threaded && thread == nullptr) {
      writer.release();  // the parent's copy, left alone in the child
      thread =
          std::make_unique<BackgroundWriter>(storage, std::string(SaveGameController::kFileName),
                                             std::string(SaveGameController::kPreviousFileName));
      writer = std::make_unique<SaveLaunch>(storage, crypto, kVersion, thread.get());
    }
    SaveGameData& r = writer->Data();
    r.Coin = static_cast<int>(generation);
    r.Score = static_cast<int>(generation % 1000);
    writer->Controller().SaveGame();
  };
  std::int64_t lastSeen = 0;
  int fromPrevious = 0;
  const auto check = [&]() -> std::string {
    const std::size_t warningsBefore = log.warnings.size();
    // What the kill left, before anything reads it: the main file is never missing.
    if (!storage.Exists(SaveGameController::kFileName)) return "no main file after a kill";
    // A new start of the game reads what the killed one left, and saves on from there.
    writer.reset();
    writer = std::make_unique<SaveLaunch>(storage, crypto);
    const SaveGameData& r = writer->Data();
    if (writer->Controller().Hacked()) return "the file was flagged as edited";
    if (!storage.List(SaveGameController::kSetAsidePrefix).empty()) return "a file was unreadable";
    if (r.Score != r.Coin % 1000) return "a mixed record: Coin " + std::to_string(r.Coin);
    if (r.Coin < lastSeen) return "went back from " + std::to_string(lastSeen);
    for (std::size_t i = warningsBefore; i < log.warnings.size(); ++i) {
      if (log.warnings[i].find("Loaded the previous save") != std::string::npos) ++fromPrevious;
    }
    lastSeen = r.Coin;
    return {};
  };

  const testing::CrashHarnessReport report = testing::RunUnderRandomKills(
      rewrite, check, {.kills = 100, .minRewrites = 1000, .maxKills = 400});
  EXPECT_EQ(report.firstFailure, "");
  EXPECT_GE(report.rewritesStarted, 1000);
  EXPECT_GT(lastSeen, 0);
  ::testing::Test::RecordProperty("kills", report.kills);
  ::testing::Test::RecordProperty("saves", static_cast<int>(report.rewritesStarted));
  ::testing::Test::RecordProperty("loadedFromPrevious", fromPrevious);
}

TEST(SaveUnderKills, EveryKillLeavesTheOldOrTheNewRecord) {
  RunSaveKillCampaign(false);
}

TEST(SaveUnderKills, EveryKillDuringABackgroundWriteLeavesTheOldOrTheNewRecord) {
  RunSaveKillCampaign(true);
}

}  // namespace
}  // namespace hs::test
