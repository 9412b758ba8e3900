// The desktop analytics file: one whole JSON line per event, appended across processes, capped
// with one roll-over, a torn last line skipped and never glued to the next event, failures
// warned once per streak, and whole lines only after a kill at any moment.
#include "platform/posix/analytics_file.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/core/engine_fixture.hpp"
#include "platform/headless/manual_local_clock.hpp"
#include "support/crash_harness.hpp"
#include "support/temp_folder.hpp"

namespace hs {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::string> Names(const std::vector<AnalyticsFileEvent>& events) {
  std::vector<std::string> names;
  for (const AnalyticsFileEvent& e : events) names.push_back(e.name);
  return names;
}

class AnalyticsFileTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;
  ManualLocalClock clock{DateTime::FromParts(2026, 6, 1, 9, 5, 7).value()};
  test::LogCatcher log;

  std::string FilePath() const { return folder.Path() + "/analytics.jsonl"; }
  std::string RolledPath() const { return folder.Path() + "/analytics.jsonl.1"; }
  std::vector<AnalyticsFileEvent> Events() const { return ReadAnalyticsEvents(ReadFile(FilePath())); }
  int Warnings() const {
    int count = 0;
    for (const auto& line : log.lines) count += line.kind == LogKind::Warning ? 1 : 0;
    return count;
  }
};

TEST_F(AnalyticsFileTest, EachEventIsOneLineWithNameLocalTimeAndBuild) {
  {
    AnalyticsFile file(folder.Path(), clock, {.build = "1.2.3"});
    file.CustomEvent("UIGame");
    clock.AdvanceSeconds(61.5);
    file.CustomEvent("UIGameOver");
  }
  EXPECT_EQ(ReadFile(FilePath()),
            "{\"name\":\"UIGame\",\"time\":\"2026-06-01T09:05:07\",\"build\":\"1.2.3\"}\n"
            "{\"name\":\"UIGameOver\",\"time\":\"2026-06-01T09:06:08\",\"build\":\"1.2.3\"}\n");
  struct stat facts {};
  ASSERT_EQ(::stat(FilePath().c_str(), &facts), 0);
  EXPECT_EQ(facts.st_mode & 0777, 0600u) << "the player's data stays private";
}

TEST_F(AnalyticsFileTest, ALaterProcessAppendsAfterTheEventsOfEarlierOnes) {
  for (const char* name : {"GameFirstPlay", "UIGame", "GameQuit"}) {
    AnalyticsFile file(folder.Path(), clock, {.build = "1"});
    file.CustomEvent(name);
  }
  EXPECT_EQ(Names(Events()), (std::vector<std::string>{"GameFirstPlay", "UIGame", "GameQuit"}));
}

TEST_F(AnalyticsFileTest, ABuildThatCannotBeWrittenAsItIsIsMadeSafeAndCut) {
  {
    AnalyticsFile file(folder.Path(), clock,
                       {.build = "1.0\"\\\n" + std::string(40, 'x')});
    file.CustomEvent("UIGame");
  }
  const std::vector<AnalyticsFileEvent> events = Events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].build, "1.0???" + std::string(AnalyticsFile::kMaxBuildBytes - 6, 'x'));
}

TEST_F(AnalyticsFileTest, NamesItCannotCarryAreRefusedWithAWarning) {
  {
    AnalyticsFile file(folder.Path(), clock, {.build = "1"});
    for (const std::string& bad :
         {std::string(), std::string(AnalyticsFile::kMaxNameBytes + 1, 'a'), std::string("a\"b"),
          std::string("a\\b"), std::string("a\nb"), std::string("caf\xc3\xa9")}) {
      file.CustomEvent(bad);
    }
    file.CustomEvent(std::string(AnalyticsFile::kMaxNameBytes, 'a'));
  }
  EXPECT_EQ(Names(Events()), (std::vector<std::string>{std::string(AnalyticsFile::kMaxNameBytes, 'a')}));
  EXPECT_EQ(Warnings(), 6);
}

TEST_F(AnalyticsFileTest, TheCapHoldsOverALongRunAndTheNewestEventsAreKeptInOrder) {
  constexpr std::size_t kCap = 4096;
  constexpr int kEvents = 20000;
  {
    AnalyticsFile file(folder.Path(), clock, {.maxFileBytes = kCap, .build = "1"});
    for (int i = 0; i < kEvents; ++i) {
      file.CustomEvent("E" + std::to_string(i));
      if (i % 200 == 199) file.Flush();  // stay inside the queue: nothing may be dropped here
    }
    EXPECT_EQ(file.DroppedEvents(), 0u);
  }
  EXPECT_LE(std::filesystem::file_size(FilePath()), kCap);
  EXPECT_LE(std::filesystem::file_size(RolledPath()), kCap);
  std::vector<AnalyticsFileEvent> kept = ReadAnalyticsEvents(ReadFile(RolledPath()));
  for (AnalyticsFileEvent& e : Events()) kept.push_back(e);
  ASSERT_GT(kept.size(), 50u);
  // The two files hold an unbroken run of the newest events, ending with the last one.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i].name, "E" + std::to_string(kEvents - kept.size() + i)) << i;
  }
  EXPECT_GT(std::filesystem::file_size(FilePath()) + std::filesystem::file_size(RolledPath()),
            kCap) << "the roll-over keeps the older file's events";
}

TEST_F(AnalyticsFileTest, ATornLastLineIsSkippedAndTheNextEventStandsOnItsOwnLine) {
  WriteFile(FilePath(),
            "{\"name\":\"UIGame\",\"time\":\"2026-06-01T09:05:07\",\"build\":\"1\"}\n"
            "{\"name\":\"UIGameOv");
  EXPECT_EQ(Names(Events()), (std::vector<std::string>{"UIGame"}));
  {
    AnalyticsFile file(folder.Path(), clock, {.build = "1"});
    file.CustomEvent("GameQuit");
  }
  EXPECT_EQ(Names(Events()), (std::vector<std::string>{"UIGame", "GameQuit"}));
}

TEST_F(AnalyticsFileTest, LinesThatAreNotWholeEventsAreSkipped) {
  const std::string text =
      "\n"
      "not json\n"
      "[1,2]\n"
      "{\"name\":\"NoTime\",\"build\":\"1\"}\n"
      "{\"name\":7,\"time\":\"t\",\"build\":\"1\"}\n"
      "{\"name\":\"A\",\"time\":\"t\",\"build\":\"1\"}\n"
      "{\"name\":\"B\xff\",\"time\":\"t\",\"build\":\"1\"}\n"
      "{\"name\":\"C\",\"time\":\"t\",\"build\":\"1\"}";
  EXPECT_EQ(Names(ReadAnalyticsEvents(text)), (std::vector<std::string>{"A"}));
}

TEST_F(AnalyticsFileTest, AFailingWriteIsWarnedOncePerStreakAndWritingResumesAfterIt) {
  // Every write to /dev/full fails as on a full disk.
  std::filesystem::create_symlink("/dev/full", FilePath());
  AnalyticsFile file(folder.Path(), clock, {.build = "1"});
  for (int i = 0; i < 5; ++i) {
    file.CustomEvent("Lost");
    file.Flush();
  }
  EXPECT_EQ(Warnings(), 1) << "one warning for the whole streak";
  std::filesystem::remove(FilePath());  // room again
  file.CustomEvent("After");
  file.Flush();
  file.CustomEvent("AfterToo");
  file.Flush();
  EXPECT_EQ(Names(Events()), (std::vector<std::string>{"After", "AfterToo"}));
  EXPECT_EQ(Warnings(), 1);
}

// A writer stuck in a write (a pipe nobody reads stands in for a stalled disk) holds up no
// caller: the queue fills, further events are dropped with one warning, and the queued ones are
// written once the file takes them again.
TEST_F(AnalyticsFileTest, AStalledWriterDropsEventsInsteadOfHoldingUpTheGame) {
  ASSERT_EQ(::mkfifo(FilePath().c_str(), 0600), 0);
  // Fill the pipe first, so the writer's first write cannot go through.
  const int filler = ::open(FilePath().c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(filler, 0);
  std::size_t filled = 0;
  const std::string block(4096, '\n');
  for (std::size_t size : {block.size(), std::size_t{1}}) {  // to the last byte of room
    for (ssize_t wrote = 0; (wrote = ::write(filler, block.data(), size)) > 0;) {
      filled += static_cast<std::size_t>(wrote);
    }
  }
  std::atomic<bool> done{false};
  std::size_t drained = 0;
  std::thread reader;
  std::uint64_t dropped = 0;
  constexpr int kRaised = 2000;
  {
    AnalyticsFile file(folder.Path(), clock, {.build = "1"});
    for (int i = 0; i < kRaised; ++i) file.CustomEvent("UIGame");
    dropped = file.DroppedEvents();
    EXPECT_GE(dropped, kRaised - 2 * AnalyticsFile::kQueueLines) << "a batch in flight and a queue";
    EXPECT_EQ(Warnings(), 1);
    reader = std::thread([&] {
      const int fd = ::open(FilePath().c_str(), O_RDONLY | O_NONBLOCK);
      char buffer[4096];
      for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) drained += static_cast<std::size_t>(got);
        if (got == 0 && done) break;  // every writing end is closed
        if (got <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      ::close(fd);
    });
    file.Flush();
    ::close(filler);
    done = true;
  }
  reader.join();
  const std::string line =
      "{\"name\":\"UIGame\",\"time\":\"2026-06-01T09:05:07\",\"build\":\"1\"}\n";
  EXPECT_EQ(drained, filled + (kRaised - dropped) * line.size()) << "every event taken is written";
}

// A writer killed at random moments: after every kill the file reads as whole events in the
// order they were raised, and nothing but a torn line is ever lost.
TEST_F(AnalyticsFileTest, AKillAtAnyMomentLeavesWholeEventsInOrder) {
  const std::string path = FilePath();
  std::int64_t lastSeen = -1;
  const testing::CrashHarnessReport report = testing::RunUnderRandomKills(
      [&](std::int64_t generation) {
        static AnalyticsFile* file = nullptr;  // one per child, kept across its rewrites
        static ManualLocalClock childClock;
        if (file == nullptr) file = new AnalyticsFile(folder.Path(), childClock, {.build = "1"});
        file->CustomEvent("E" + std::to_string(generation));
        file->Flush();
      },
      [&]() -> std::string {
        const std::vector<AnalyticsFileEvent> events = Events();
        std::int64_t previous = -1;
        for (const AnalyticsFileEvent& e : events) {
          const std::int64_t g = std::stoll(e.name.substr(1));
          if (g <= previous) return "out of order at " + e.name;
          previous = g;
        }
        if (previous < lastSeen) return "an event went missing";
        lastSeen = previous;
        return {};
      },
      {.kills = 20, .minRewrites = 200, .maxKills = 60});
  EXPECT_EQ(report.firstFailure, "");
  EXPECT_GE(report.kills, 20);
}

}  // namespace
}  // namespace hs
