// The whole game over a data folder that cannot be written, with the diagnostics on: the log
// file's trouble is reported once, the game plays on, and nothing loops.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "app/asset_paths.hpp"
#include "app/headless_game.hpp"
#include "app/launch_options.hpp"
#include "app/settings_loader.hpp"
#include "diagnostics/debug.hpp"
#include "host/services/log_stream.hpp"
#include "platform/headless/memory_storage.hpp"
#include "testing/testing_port.hpp"

namespace hs {
namespace {

TEST(DiagnosticsSession, AFolderThatCannotBeWrittenIsReportedOnceAndTheGamePlaysOn) {
  struct Case {
    const char* what;
    int code;
  };
  for (const Case c : {Case{"read-only folder", EROFS}, Case{"full disk", ENOSPC}}) {
    SCOPED_TRACE(c.what);
    Debug::Reset();
    LaunchOptions options;
    options.headless = true;
    options.frames = 2400;
    options.seed = 7;
    options.bot = true;
    options.debugOverlays = true;
    const AssetPaths assets = FindAssetPaths("", "");
    Result<Settings> settings = LoadSettings(options, assets);
    ASSERT_TRUE(settings) << settings.Message();
    MemoryStorage storage;
    storage.InjectFault(MemoryStorage::FaultStep::Write, c.code, true);
    int fileReports = 0, messages = 0;
    const LogStream::SubscriptionId id = LogStream::Shared().Subscribe([&](const LogMessage& m) {
      ++messages;
      if (m.text.starts_with("DebugFile - ")) ++fileReports;
    });
    {
      HeadlessGame game(options, settings.Value(), assets, storage);
      ASSERT_TRUE(game.Start());
      while (game.Frame() < options.frames) ASSERT_TRUE(game.Step());
      EXPECT_GT(game.Port().Saves() + game.Port().ErrorLines(), 0) << "the run tried to save";
    }
    LogStream::Shared().Unsubscribe(id);
    EXPECT_EQ(fileReports, 1);
    EXPECT_GT(messages, 1) << "the game's own messages went on";
    EXPECT_FALSE(storage.Exists("Debug.dat"));
  }
  Debug::Reset();
}

}  // namespace
}  // namespace hs
