/*
 * Exercises file storage in a temporary folder: plain operations, name checks, injected failures
 * and writers killed halfway. The central promise is that replacing a file leaves either the old
 * contents or the new ones, with no temporary files behind. Tests drive the storage through its
 * public calls, then look at the folder directly, so a storage error can't hide itself. Failures
 * are injected by swapping single entries in a table of system calls that is handed to the
 * constructor. The kill tests run a writer that is stopped at random moments and check the file
 * after it.
 */
#include "platform/posix/posix_storage.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "support/crash_harness.hpp"
#include "support/temp_folder.hpp"

namespace hs {
namespace {

namespace fs = std::filesystem;

class PosixStorageTest : public ::testing::Test {
 protected:
  // Stops the test if the folder couldn't be created; the paths built from an empty name would
  // point at the file system root.
  void SetUp() override { ASSERT_FALSE(folder.Path().empty()); }

  // Reads past the storage class. A missing file gives an empty string, so existence needs a
  // separate check.
  std::string Raw(const std::string& name) const {
    std::ifstream in(folder.Path() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counts hidden entries as well, so a leftover temporary file with a leading dot shows up here.
  std::size_t EntryCount() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder.Path()), {}));
  }

  testing::TempFolder folder;
};

TEST_F(PosixStorageTest, ReadAppendReplaceRemoveRename) {
  PosixStorage storage(folder.Path());
  EXPECT_FALSE(storage.Exists("Debug.dat"));
  const Result<std::string> missing = storage.ReadAll("Debug.dat", 1000);
  ASSERT_FALSE(missing.IsOk());
  // The code of a failed result is the errno value, so callers can tell a missing file from an
  // unreadable one.
  EXPECT_EQ(missing.Code(), ENOENT);

  ASSERT_TRUE(storage.Append("Debug.dat", "one\n").IsOk());
  ASSERT_TRUE(storage.Append("Debug.dat", "two\n").IsOk());
  EXPECT_TRUE(storage.Exists("Debug.dat"));
  EXPECT_EQ(storage.ReadAll("Debug.dat", 1000).Value(), "one\ntwo\n");

  ASSERT_TRUE(storage.ReplaceAtomically("GameData.dat", "first").IsOk());
  // The explicit length 6 keeps the zero byte inside the contents, which shows that data is
  // written by length and not as a C string.
  ASSERT_TRUE(storage.ReplaceAtomically("GameData.dat", std::string("sec\0nd", 6)).IsOk());
  EXPECT_EQ(Raw("GameData.dat"), std::string("sec\0nd", 6));
  struct stat info {};
  ASSERT_EQ(::stat((folder.Path() + "/GameData.dat").c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permission bits.
  EXPECT_EQ(info.st_mode & 0777, 0600u);  // private to the player

  ASSERT_TRUE(storage.Rename("GameData.dat", "GameData.dat.bak").IsOk());
  EXPECT_FALSE(storage.Exists("GameData.dat"));
  EXPECT_TRUE(storage.Exists("GameData.dat.bak"));
  ASSERT_TRUE(storage.Remove("GameData.dat.bak").IsOk());
  ASSERT_TRUE(storage.Remove("GameData.dat.bak").IsOk());  // already gone: fine
  EXPECT_EQ(EntryCount(), 1u);                             // Debug.dat only, no temporaries
}

TEST_F(PosixStorageTest, ReadAllRefusesFilesOverTheCap) {
  PosixStorage storage(folder.Path());
  ASSERT_TRUE(storage.ReplaceAtomically("big", std::string(101, 'x')).IsOk());
  EXPECT_EQ(storage.ReadAll("big", 101).Value().size(), 101u);
  // One byte over the cap gives an error, not the first 100 bytes; 101 bytes with a cap of 101 are
  // still read.
  const Result<std::string> tooBig = storage.ReadAll("big", 100);
  ASSERT_FALSE(tooBig.IsOk());
  EXPECT_EQ(tooBig.Code(), EFBIG);
}

TEST_F(PosixStorageTest, NamesCannotLeaveTheFolder) {
  PosixStorage storage(folder.Path());
  for (const char* bad : {"", ".", "..", "../escape", "a/b", "/etc/passwd"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(storage.ReplaceAtomically(bad, "x").IsOk());
    EXPECT_FALSE(storage.Append(bad, "x").IsOk());
    EXPECT_FALSE(storage.ReadAll(bad, 10).IsOk());
    EXPECT_FALSE(storage.Exists(bad));
  }
  // A C call would see just "a", so a name with a zero byte has to be refused before it reaches
  // the system.
  EXPECT_FALSE(storage.ReplaceAtomically(std::string("a\0b", 3), "x").IsOk());
  // Looks where "../escape" would have landed, in case a call reported failure after writing.
  EXPECT_FALSE(fs::exists(fs::path(folder.Path()).parent_path() / "escape"));
}

TEST_F(PosixStorageTest, LeftoverTemporariesAreRemovedAtStart) {
  { std::ofstream(folder.Path() + "/.GameData.dat.tmp-a1B2c3") << "torn"; }
  { std::ofstream(folder.Path() + "/notes.tmp-keep") << "mine"; }
  // The constructor does the cleaning. Both names contain ".tmp-", but the second lacks the
  // leading dot, so it has to survive as someone else's file.
  PosixStorage storage(folder.Path());
  EXPECT_FALSE(fs::exists(folder.Path() + "/.GameData.dat.tmp-a1B2c3"));
  EXPECT_TRUE(fs::exists(folder.Path() + "/notes.tmp-keep"));
}

// The points at which a replacement can be made to fail.
enum class Step { Write, Sync, Rename };

// Storage whose call at `step` fails with `code`.
PosixStorage FailingAt(const std::string& folder, Step step, int code) {
  // Starts from the real calls and replaces one, so the steps before the failure really happen on
  // disk.
  FileSystemCalls calls = FileSystemCalls::Real();
  // Fails as a system call does, with errno set and -1 returned. The code is captured by value,
  // because these functions are used after FailingAt has returned.
  const auto fail = [code] {
    errno = code;
    return -1;
  };
  if (step == Step::Write)
    calls.write = [fail](int, const void*, std::size_t) -> ssize_t { return fail(); };
  if (step == Step::Sync) calls.fsync = [fail](int) { return fail(); };
  if (step == Step::Rename) calls.rename = [fail](const char*, const char*) { return fail(); };
  return PosixStorage(folder, calls);
}

TEST_F(PosixStorageTest, AFailureAtAnyStepLeavesTheOldFileByteIdentical) {
  const std::string old = "{\n    \"Coin\": 120,\n    \"HashOfContents\": \"ab\"\n}";
  for (const Step step : {Step::Write, Step::Sync, Step::Rename}) {
    for (const int code : {ENOSPC, EIO}) {
      // Packs both loop values into one number for the failure message: Rename with ENOSPC, which
      // is 28 on Linux, shows as 2028.
      SCOPED_TRACE(static_cast<int>(step) * 1000 + code);
      // Restores the old file through working storage, so each round starts from the same state.
      ASSERT_TRUE(PosixStorage(folder.Path()).ReplaceAtomically("GameData.dat", old).IsOk());
      PosixStorage storage = FailingAt(folder.Path(), step, code);
      const Status status = storage.ReplaceAtomically("GameData.dat", std::string(5000, 'n'));
      ASSERT_FALSE(status.IsOk());
      EXPECT_EQ(status.Code(), code);
      // The message names the file, so a log line is useful without its context.
      EXPECT_NE(status.Message().find("GameData.dat"), std::string::npos);
      EXPECT_EQ(Raw("GameData.dat"), old);
      EXPECT_EQ(EntryCount(), 1u);  // the temporary file is gone too
    }
  }
}

TEST_F(PosixStorageTest, ReplaceKeepingPreviousKeepsTheOldFilePrivateAndLeavesNoTemporaries) {
  PosixStorage storage(folder.Path());
  const auto save = [&](const char* contents) {
    return storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", contents);
  };
  ASSERT_TRUE(save("first").IsOk());
  EXPECT_FALSE(storage.Exists("GameData.dat.previous"));  // nothing to keep yet
  // After the third save the previous file holds "second": one older version is kept, and "first"
  // is gone.
  ASSERT_TRUE(save("second").IsOk());
  ASSERT_TRUE(save("third").IsOk());
  EXPECT_EQ(Raw("GameData.dat"), "third");
  EXPECT_EQ(Raw("GameData.dat.previous"), "second");
  for (const char* name : {"GameData.dat", "GameData.dat.previous"}) {
    struct stat info {};
    ASSERT_EQ(::stat((folder.Path() + "/" + name).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
  }
  EXPECT_EQ(EntryCount(), 2u);
  // Using one name for both would lose the copy being kept, so it is refused. The backup name
  // follows the same rules as any other, and neither refusal touches the current file.
  EXPECT_FALSE(storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat", "x").IsOk());
  EXPECT_FALSE(storage.ReplaceKeepingPrevious("GameData.dat", "../x", "x").IsOk());
  EXPECT_EQ(Raw("GameData.dat"), "third");
}

TEST_F(PosixStorageTest, ReplaceKeepingPreviousFailingAtAnyStepLeavesBothFilesAsTheyWere) {
  for (const Step step : {Step::Write, Step::Sync, Step::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    ASSERT_TRUE(PosixStorage(folder.Path()).ReplaceAtomically("GameData.dat", "old").IsOk());
    ASSERT_TRUE(
        PosixStorage(folder.Path()).ReplaceAtomically("GameData.dat.previous", "older").IsOk());
    // With Step::Rename every rename fails, so the old file can't even be set aside. A failure
    // between the renames is covered by the next test.
    PosixStorage storage = FailingAt(folder.Path(), step, ENOSPC);
    const Status status =
        storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", "new");
    EXPECT_EQ(status.Code(), ENOSPC);
    EXPECT_EQ(Raw("GameData.dat"), "old");
    EXPECT_EQ(Raw("GameData.dat.previous"), "older");
    EXPECT_EQ(EntryCount(), 2u);
  }
}

TEST_F(PosixStorageTest, ReplaceKeepingPreviousPutsTheOldFileBackWhenTheLastRenameFails) {
  ASSERT_TRUE(PosixStorage(folder.Path()).ReplaceAtomically("GameData.dat", "old").IsOk());
  FileSystemCalls calls = FileSystemCalls::Real();
  int renames = 0;
  calls.rename = [&renames](const char* from, const char* to) {
    // Fails exactly the second call. Later renames go through, so the storage is able to undo the
    // first one.
    if (++renames == 2) {  // the temporary over the file, after the old one was set aside
      errno = EIO;
      return -1;
    }
    return ::rename(from, to);
  };
  PosixStorage storage(folder.Path(), calls);
  const Status status =
      storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", "new");
  EXPECT_EQ(status.Code(), EIO);
  EXPECT_EQ(Raw("GameData.dat"), "old");
  // One entry means that neither the previous copy nor the temporary remains after the undo.
  EXPECT_EQ(EntryCount(), 1u);
}

TEST_F(PosixStorageTest, AFailedFolderSyncIsReportedWithTheNewFileInPlace) {
  FileSystemCalls calls = FileSystemCalls::Real();
  // Flushing the folder is separate from flushing the file, and it concerns the rename that has
  // already happened. An error here therefore means the new contents may not survive a power cut,
  // not that the old ones are back.
  calls.fsyncFolder = [](int) {
    errno = EIO;
    return -1;
  };
  PosixStorage storage(folder.Path(), calls);
  const Status status = storage.ReplaceAtomically("GameData.dat", "new");
  EXPECT_EQ(status.Code(), EIO);
  EXPECT_EQ(Raw("GameData.dat"), "new");
}

TEST_F(PosixStorageTest, AFailedFirstWriteLeavesNoFile) {
  PosixStorage storage = FailingAt(folder.Path(), Step::Write, ENOSPC);
  EXPECT_FALSE(storage.ReplaceAtomically("GameData.dat", "new").IsOk());
  // With no earlier file the folder must end up empty, not with an empty or partial GameData.dat.
  EXPECT_EQ(EntryCount(), 0u);
}

// Contents of one generation: large enough to need several writes, and self-describing so that a
// torn or mixed file is recognised.
std::string Generation(std::int64_t g) {
  // The number is repeated on every line up to at least 48 KiB and the text closes with "end", so
  // a cut or a mix of two generations differs from the expected text.
  std::string text = "generation " + std::to_string(g) + "\n";
  const std::string line =
      "line of generation " + std::to_string(g) + " ..........................\n";
  while (text.size() < 48 * 1024) text += line;
  return text + "end\n";
}

TEST_F(PosixStorageTest, AKilledWriterAlwaysLeavesTheOldOrTheNewFile) {
  PosixStorage parentView(folder.Path());
  // Generation 0 is in place before the first kill, so an unreadable file is always a failure.
  ASSERT_TRUE(parentView.ReplaceAtomically("GameData.dat", Generation(0)).IsOk());
  PosixStorage writer(folder.Path());  // used by the children only
  std::int64_t lastSeen = 0;
  // The first function rewrites the file; the second checks it and returns a description of the
  // fault, or an empty string if the file is whole.
  const testing::CrashHarnessReport report = testing::RunUnderRandomKills(
      [&](std::int64_t g) { (void)writer.ReplaceAtomically("GameData.dat", Generation(g)); },
      [&]() -> std::string {
        const Result<std::string> text = parentView.ReadAll("GameData.dat", 1 << 20);
        if (!text.IsOk()) return "unreadable: " + text.Message();
        const std::string& contents = text.Value();
        const std::size_t end = contents.find('\n');
        const std::string head = contents.substr(0, end);
        // The prefix "generation " is 11 characters long, so "generation 42" gives 42. Any other
        // first line gives -1 and is reported as torn.
        const std::int64_t g = head.rfind("generation ", 0) == 0 ? std::stoll(head.substr(11)) : -1;
        // Rebuilds the whole text from the number and compares it, so damage beyond the first line
        // is found too.
        if (g < 0 || contents != Generation(g)) return "torn file starting \"" + head + "\"";
        // Seeing the same generation again is fine, as a writer can die before its rename. A lower
        // one would mean that a finished save was lost.
        if (g < lastSeen) return "went back from generation " + std::to_string(lastSeen);
        lastSeen = g;
        return {};
      });
  EXPECT_EQ(report.firstFailure, "");
  EXPECT_GE(report.kills, 100);
  RecordProperty("rewrites", std::to_string(report.rewritesStarted));
  EXPECT_GT(lastSeen, 0);  // rewrites did land between the kills (about 2000 on a desktop disk)
  // At most the temporaries of the last killed writer are left, and the next start clears them.
  PosixStorage restarted(folder.Path());
  EXPECT_EQ(EntryCount(), 1u);
}

// A check on the harness itself: a plain overwrite must be caught, or the passing test above would
// prove little.
TEST_F(PosixStorageTest, TheKillHarnessCatchesAWriterThatIsNotAtomic) {
  const std::string path = folder.Path() + "/GameData.dat";
  { std::ofstream(path, std::ios::binary) << Generation(0); }
  testing::CrashHarnessOptions options;
  options.kills = 100;
  // Overwriting here may make little progress between kills, so no minimum number of rewrites is
  // asked for.
  options.minRewrites = 0;
  options.maxDelay = std::chrono::microseconds(5000);
  const testing::CrashHarnessReport report = testing::RunUnderRandomKills(
      [&](std::int64_t g) {
        // Truncation empties the file before the new text goes in, so a kill in between leaves it
        // without its closing line.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << Generation(g);
      },
      [&]() -> std::string {
        // An empty or missing file also lacks the end marker and counts as torn.
        return Raw("GameData.dat").rfind("end\n") == std::string::npos ? "torn" : "";
      },
      options);
  EXPECT_EQ(report.firstFailure, "torn");
}

}  // namespace
}  // namespace hs
