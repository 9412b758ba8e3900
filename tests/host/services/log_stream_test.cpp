/*
 * Checks a stream that passes log messages to its subscribed listeners. Listeners may emit,
 * subscribe and unsubscribe from inside a call, so the tests fix who hears what in those cases.
 * Two limits are covered as well: how deep emits may nest, and how long a delivered text may be.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/services/log_stream.hpp"

namespace hs {

TEST(LogStream, ListenersHearEveryMessageUntilTheyUnsubscribe) {
  LogStream stream;
  std::vector<std::string> heard;
  const auto id = stream.Subscribe([&](const LogMessage& m) {
    // Bars separate text, stack and kind number, so a message without a stack shows as "hello||0".
    heard.push_back(std::string(m.text) + "|" + std::string(m.stack) + "|" +
                    std::to_string(static_cast<int>(m.kind)));
  });
  stream.Emit(LogKind::Log, "hello");
  stream.Emit(LogKind::Exception, "boom", "Zombie.Update");
  stream.Unsubscribe(id);
  stream.Emit(LogKind::Error, "unheard");
  EXPECT_EQ(heard, (std::vector<std::string>{"hello||0", "boom|Zombie.Update|3"}));
  EXPECT_EQ(stream.ListenerCount(), 0);
}

TEST(LogStream, ListenersMayLogSubscribeAndUnsubscribeWhileHearing) {
  LogStream stream;
  std::vector<std::string> heard;
  LogStream::SubscriptionId self = 0;
  LogStream::SubscriptionId late = 0;
  self = stream.Subscribe([&](const LogMessage& m) {
    heard.push_back("a:" + std::string(m.text));
    if (m.text == "first") {
      // The nested message reaches this same listener before the outer call returns, which puts
      // "a:nested" right after "a:first". The late listener joins during "first" but does not hear
      // it; "second" then reaches only that one, as the first has unsubscribed itself.
      stream.Emit(LogKind::Warning, "nested");
      late = stream.Subscribe(
          [&](const LogMessage& n) { heard.push_back("late:" + std::string(n.text)); });
      stream.Unsubscribe(self);
    }
  });
  stream.Emit(LogKind::Log, "first");
  stream.Emit(LogKind::Log, "second");
  EXPECT_EQ(heard, (std::vector<std::string>{"a:first", "a:nested", "late:second"}));
  EXPECT_EQ(stream.ListenerCount(), 1);
  stream.Unsubscribe(late);
}

TEST(LogStream, AListenerThatAlwaysLogsCannotRecurseForever) {
  LogStream stream;
  int calls = 0;
  stream.Subscribe([&](const LogMessage&) {
    ++calls;
    stream.Emit(LogKind::Log, "again");
  });
  stream.Emit(LogKind::Log, "start");
  // Each call emits from within itself, so the count equals the nesting depth at which the stream
  // stops delivering.
  EXPECT_EQ(calls, LogStream::kMaxNesting);
}

}  // namespace hs

namespace hs {
namespace {

TEST(LogStream, AHugeTextReachesListenersCutShortWithANote) {
  LogStream stream;
  std::string heard;
  stream.Subscribe([&](const LogMessage& m) { heard = std::string(m.text); });
  const std::string huge = "quoted: " + std::string(900000, 'q');
  stream.Emit(LogKind::Warning, huge);
  EXPECT_LE(heard.size(), LogStream::kMaxTextBytes);
  EXPECT_TRUE(heard.starts_with("quoted: qqq"));
  const std::size_t kept = heard.find(" [... ");
  ASSERT_NE(kept, std::string::npos) << heard;
  // The offset of the note is also the number of original bytes kept, so the figure in the note
  // must be the 900008 bytes of the full text minus that offset.
  EXPECT_EQ(heard.substr(kept), " [... " + std::to_string(huge.size() - kept) + " more bytes]");
}

}  // namespace
}  // namespace hs
