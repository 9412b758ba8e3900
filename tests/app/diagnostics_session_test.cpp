// The whole game over a data folder that cannot be written, with the diagnostics on: the log
// file's trouble is reported once, the game plays on, and nothing loops.
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>

#include "diagnostics/debug.hpp"
#include "host/services/log_stream.hpp"
#include "support/headless_session.hpp"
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
    auto session = std::make_unique<testing::HeadlessSession>(options);
    session->storage.InjectFault(MemoryStorage::FaultStep::Write, c.code, true);
    int fileReports = 0, messages = 0;
    const LogStream::SubscriptionId id = LogStream::Shared().Subscribe([&](const LogMessage& m) {
      ++messages;
      if (m.text.starts_with("DebugFile - ")) ++fileReports;
    });
    ASSERT_TRUE(session->Start()) << session->Problem();
    HeadlessGame& game = *session->game;
    while (game.Frame() < options.frames) ASSERT_TRUE(game.Step());
    EXPECT_GT(game.Port().ErrorLines(), 0) << "the saves failed too, and said so";
    EXPECT_FALSE(session->storage.Exists("Debug.dat"));
    session.reset();
    LogStream::Shared().Unsubscribe(id);
    EXPECT_EQ(fileReports, 1);
    EXPECT_GT(messages, 1) << "the game's own messages went on";
  }
  Debug::Reset();
}

}  // namespace
}  // namespace hs
