// The log file: one line per message, trimmed to the last lines through an atomic replace, and
// quiet (after one report) when the data folder cannot be written.

#include "diagnostics/debug_file.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "diagnostics_fixture.hpp"
#include "platform/posix/posix_storage.hpp"
#include "support/crash_harness.hpp"
#include "support/temp_folder.hpp"

namespace hs::test {
namespace {

using LogType = DebugFile::LogType;

class DebugFileTest : public DiagnosticsTest {};

TEST_F(DebugFileTest, EachLevelWritesOneLineWithTheLocalTime) {
  DebugFile& file = AddFile();
  file.Log("plain", LogType::Log);
  file.Log("careful", LogType::LogWarning);
  clock.AdvanceSeconds(3725);  // 13:02:05
  file.Log("broken", LogType::LogError);
  file.Log("thrown", LogType::LogException);
  EXPECT_EQ(FileText(),
            "6/1/2026 12:00:00 PM - Log: plain\n"
            "6/1/2026 12:00:00 PM - LogWarning: careful\n"
            "6/1/2026 1:02:05 PM - LogError: broken\n"
            "6/1/2026 1:02:05 PM - LogException: thrown\n");
}

struct TrimCase {
  int linesBefore;
  int maxMessages;
  std::vector<std::string> expected;  // "old N" lines kept, then "new"
};

std::vector<std::string> Old(int from, int to) {
  std::vector<std::string> lines;
  for (int i = from; i <= to; ++i) lines.push_back("old " + std::to_string(i));
  return lines;
}

TEST_F(DebugFileTest, AFullFileDropsItsOldestLineBeforeTheNewOne) {
  const std::vector<TrimCase> cases = {
      {0, 15, {}},               // a new file
      {14, 15, Old(1, 14)},      // not full yet: appended
      {15, 15, Old(2, 15)},      // full: the oldest goes
      {20, 15, Old(2, 16)},      // longer (the setting was lowered): 16 lines, not 15
      {1, 1, {}},                // one line kept: only the new one
      {3, 1, Old(2, 2)},         // ... or one more, from a longer file
      {3, 0, {}},                // none kept: still the new one
  };
  for (const TrimCase& c : cases) {
    SCOPED_TRACE("lines " + std::to_string(c.linesBefore) + ", max " +
                 std::to_string(c.maxMessages));
    storage = MemoryStorage();
    if (c.linesBefore > 0) SeedFile(c.linesBefore);
    DebugFile& file = AddFile(c.maxMessages);
    file.Log("new", LogType::Log);
    std::vector<std::string> lines = FileLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "6/1/2026 12:00:00 PM - Log: new");
    lines.pop_back();
    EXPECT_EQ(lines, c.expected);
  }
}

TEST_F(DebugFileTest, AFileLongerThanTheLimitStaysOneLineLongerThanTheLimit) {
  SeedFile(20);
  DebugFile& file = AddFile(15);
  for (int i = 0; i < 10; ++i) {
    file.Log("line " + std::to_string(i), LogType::Log);
    EXPECT_EQ(FileLines().size(), 16u);
  }
  EXPECT_EQ(FileLines().front(), "old 11");
  EXPECT_EQ(FileLines().back(), "6/1/2026 12:00:00 PM - Log: line 9");
}

TEST_F(DebugFileTest, TrimsRewriteTheWholeFileAtomicallyAndAppendsDoNot) {
  DebugFile& file = AddFile(3);
  for (int i = 0; i < 3; ++i) file.Log("fill", LogType::Log);
  EXPECT_EQ(storage.ReplaceCount(), 0);
  file.Log("one more", LogType::Log);
  file.Log("and another", LogType::Log);
  EXPECT_EQ(storage.ReplaceCount(), 2);
  EXPECT_EQ(FileLines().size(), 3u);
}

TEST_F(DebugFileTest, ALineBreakInAMessageBecomesASpaceSoTheTrimCountsMessages) {
  DebugFile& file = AddFile(2);
  file.Log("first\nsecond", LogType::LogError);
  file.Log("a\r\nb\rc", LogType::Log);
  file.Log("last", LogType::Log);
  EXPECT_EQ(FileLines(), (std::vector<std::string>{"6/1/2026 12:00:00 PM - Log: a b c",
                                                   "6/1/2026 12:00:00 PM - Log: last"}));
}

TEST_F(DebugFileTest, ATornLastLineKeepsALineOfItsOwn) {
  storage.SetFile(std::string(DebugFile::kFileName), "whole\nhalf a li");
  AddFile().Log("next", LogType::Log);
  EXPECT_EQ(FileLines(), (std::vector<std::string>{"whole", "half a li",
                                                   "6/1/2026 12:00:00 PM - Log: next"}));
}

TEST_F(DebugFileTest, AFileTooLargeToReadStartsOver) {
  storage.SetFile(std::string(DebugFile::kFileName), std::string(DebugFile::kMaxFileBytes + 1, 'x'));
  AddFile().Log("fresh", LogType::Log);
  EXPECT_EQ(FileText(), "6/1/2026 12:00:00 PM - Log: fresh\n");
}

TEST_F(DebugFileTest, ADisabledFileWritesNothing) {
  DebugFile& file = AddFile();
  file.SetEnabled(false);
  file.Log("unseen", LogType::LogError);
  EXPECT_FALSE(storage.Exists(DebugFile::kFileName));
}

// A folder that cannot be written (read-only, full, failing): one report on the log stream for
// a whole run of failures, nothing kept meanwhile, and logging goes on once writes work again.
TEST_F(DebugFileTest, AFolderThatCannotBeWrittenIsReportedOnceThenRecovers) {
  struct FaultCase {
    const char* what;
    int code;
    int linesBefore;  // 0: the file is missing and must be made; 20: every line is a trim
    const char* report;
  };
  const std::vector<FaultCase> cases = {
      {"read-only, no file yet", EROFS, 0, "DebugFile - File does not exist!"},
      {"full disk, file full", ENOSPC, 20, "DebugFile - cannot write Debug.dat"},
      {"failing disk, file part full", EIO, 4, "DebugFile - cannot write Debug.dat"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    storage = MemoryStorage();
    log.lines.clear();
    if (c.linesBefore > 0) SeedFile(c.linesBefore);
    const std::string before = FileText();
    DebugFile& file = AddFile(15);
    storage.InjectFault(MemoryStorage::FaultStep::Write, c.code, true);
    for (int i = 0; i < 200; ++i) file.Log("lost " + std::to_string(i), LogType::LogError);
    EXPECT_EQ(log.lines.size(), 1u) << "one report for the whole failing run";
    EXPECT_EQ(ErrorsContaining(c.report), 1);
    EXPECT_EQ(FileText(), before) << "a failed write leaves the file as it was";

    storage.ClearFault();
    file.Log("back", LogType::Log);
    EXPECT_EQ(FileLines().back(), "6/1/2026 12:00:00 PM - Log: back");
    storage.InjectFault(MemoryStorage::FaultStep::Write, c.code, true);
    file.Log("lost again", LogType::Log);
    EXPECT_EQ(log.lines.size(), 2u) << "a new failure after a success is reported again";
  }
}

TEST_F(DebugFileTest, AMessageRaisedWhileALineIsWrittenIsDropped) {
  HookedStorage hooked;
  DebugFile& file = debug.AddComponent<DebugFile>(hooked, clock);
  hooked.onWrite = [&] { file.Log("raised while writing", LogType::LogError); };
  file.Log("once", LogType::Log);
  EXPECT_EQ(hooked.inner.File("Debug.dat"), "6/1/2026 12:00:00 PM - Log: once\n");
}

// The real data folder under random kills: whatever moment a writer dies at, the file reads back
// as whole lines in order, never longer than the limit.
TEST(DebugFileUnderKills, EveryKillLeavesAReadableFile) {
  testing::TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  FileSystemCalls calls = FileSystemCalls::Real();
  calls.fsync = [](int) { return 0; };  // a kill loses nothing that reached the kernel
  calls.fsyncFolder = [](int) { return 0; };
  PosixStorage storage(folder.Path(), calls);
  ManualLocalClock clock(DateTime::FromParts(2026, 6, 1, 12, 0, 0).value());
  HeadlessRunner runner;
  DebugFile& file = runner.GetEngine().CreateObject("Debug").AddComponent<DebugFile>(
      storage, clock, DebugFile::Config{.maxMessages = 5});
  const std::string prefix = "6/1/2026 12:00:00 PM - Log: message ";
  std::int64_t lastFirst = 0;
  const auto check = [&]() -> std::string {
    Result<std::string> text = storage.ReadAll(DebugFile::kFileName, DebugFile::kMaxFileBytes);
    if (!text) return storage.Exists(DebugFile::kFileName) ? text.Message() : "";
    std::int64_t previous = 0, first = 0;
    int count = 0;
    std::size_t start = 0;
    for (std::size_t end; (end = text.Value().find('\n', start)) != std::string::npos;
         start = end + 1) {
      const std::string line = text.Value().substr(start, end - start);
      if (line.rfind(prefix, 0) != 0) return "a torn line: \"" + line + "\"";
      const std::int64_t n = std::stoll(line.substr(prefix.size()));
      if (n <= previous) return "out of order at " + line;
      if (first == 0) first = n;
      previous = n;
      ++count;
    }
    if (start != text.Value().size()) return "an unfinished last line";
    if (count > 5) return std::to_string(count) + " lines";
    if (first < lastFirst) return "the file went back in time";
    lastFirst = first;
    return "";
  };
  const testing::CrashHarnessReport report = testing::RunUnderRandomKills(
      [&](std::int64_t g) { file.Log("message " + std::to_string(g), LogType::Log); }, check,
      {.kills = 60, .minRewrites = 600, .maxKills = 300});
  EXPECT_EQ(report.firstFailure, "");
  EXPECT_GE(report.rewritesStarted, 600);
}

}  // namespace
}  // namespace hs::test
