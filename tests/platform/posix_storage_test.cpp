/*
 * Exercises PosixStorage on real files, with a fresh folder for every test. Expected contents are
 * often read back through Raw and stray temporaries found through EntryCount, so the storage is
 * not its own witness. Failures come from two sides: FileSystemCalls lets a test replace a single
 * system call with one that fails, and the crash harness kills writers at random moments. In both
 * cases the main file must hold complete old or new contents afterwards.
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
  // A fatal failure in SetUp keeps the test body from running. With an empty path, names such as
  // "/GameData.dat" would point at the root of the file system.
  void SetUp() override { ASSERT_FALSE(folder.Path().empty()); }

  // Reads straight from disk, past the storage under test. A missing file gives an empty string,
  // which the test without hard links relies on.
  std::string Raw(const std::string& name) const {
    std::ifstream in(folder.Path() + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Counts hidden files and folders too, so a leftover temporary whose name starts with a dot
  // raises the number.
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
  EXPECT_EQ(missing.Code(), ENOENT);

  ASSERT_TRUE(storage.Append("Debug.dat", "one\n").IsOk());
  ASSERT_TRUE(storage.Append("Debug.dat", "two\n").IsOk());
  EXPECT_TRUE(storage.Exists("Debug.dat"));
  EXPECT_EQ(storage.ReadAll("Debug.dat", 1000).Value(), "one\ntwo\n");

  ASSERT_TRUE(storage.ReplaceAtomically("GameData.dat", "first").IsOk());
  // The explicit length 6 keeps the zero byte and what follows it; built from the bare literal,
  // the string would end after "sec".
  ASSERT_TRUE(storage.ReplaceAtomically("GameData.dat", std::string("sec\0nd", 6)).IsOk());
  EXPECT_EQ(Raw("GameData.dat"), std::string("sec\0nd", 6));
  struct stat info {};
  ASSERT_EQ(::stat((folder.Path() + "/GameData.dat").c_str(), &info), 0);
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
  // The cap is inclusive: 101 bytes pass with a cap of 101 and fail with EFBIG at 100.
  EXPECT_EQ(storage.ReadAll("big", 101).Value().size(), 101u);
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
  // A C call would see only "a" here, so the name has to be refused on its full length of three
  // characters.
  EXPECT_FALSE(storage.ReplaceAtomically(std::string("a\0b", 3), "x").IsOk());
  // This is where "../escape" would have landed.
  EXPECT_FALSE(fs::exists(fs::path(folder.Path()).parent_path() / "escape"));
}

TEST_F(PosixStorageTest, OnlyTheGamesOwnLeftoverTemporariesAreRemovedAtStart) {
  { std::ofstream(folder.Path() + "/.GameData.dat.hs-tmp-a1B2c3") << "torn"; }
  { std::ofstream(folder.Path() + "/notes.tmp-keep") << "mine"; }
  { std::ofstream(folder.Path() + "/.notes.txt.tmp-a1B2c3") << "another program's"; }
  // The constructor does the clearing. Of the three files only the first carries the ".hs-tmp-"
  // marker; the others merely resemble it and must survive.
  PosixStorage storage(folder.Path());
  EXPECT_FALSE(fs::exists(folder.Path() + "/.GameData.dat.hs-tmp-a1B2c3"));
  EXPECT_TRUE(fs::exists(folder.Path() + "/notes.tmp-keep"));
  EXPECT_TRUE(fs::exists(folder.Path() + "/.notes.txt.tmp-a1B2c3"));
}

// The steps of a replacement at which a failure must still leave the old file in place.
enum class Step { Write, Sync, Rename };

// Storage whose call at `step` fails with `code`.
PosixStorage FailingAt(const std::string& folder, Step step, int code) {
  // Starts from the real calls and replaces just one, so the steps before the failing one really
  // happen on disk.
  FileSystemCalls calls = FileSystemCalls::Real();
  // Fails the way POSIX calls do, with errno set and -1 returned. The code is captured by value
  // because the lambda lives on in the returned storage.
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
      // Packs both loop values into one number: Rename (2) with EIO (5 on Linux) shows as 2005.
      SCOPED_TRACE(static_cast<int>(step) * 1000 + code);
      // Restores the known contents with a working storage, so that each round starts from the
      // same file.
      ASSERT_TRUE(PosixStorage(folder.Path()).ReplaceAtomically("GameData.dat", old).IsOk());
      PosixStorage storage = FailingAt(folder.Path(), step, code);
      const Status status = storage.ReplaceAtomically("GameData.dat", std::string(5000, 'n'));
      ASSERT_FALSE(status.IsOk());
      EXPECT_EQ(status.Code(), code);
      EXPECT_NE(status.Message().find("GameData.dat"), std::string::npos);
      EXPECT_EQ(Raw("GameData.dat"), old);
      EXPECT_EQ(EntryCount(), 1u);  // the temporary file is gone too
    }
  }
}

TEST_F(PosixStorageTest, ReplaceKeepingPreviousKeepsTheOldFilePrivateAndLeavesNoTemporaries) {
  PosixStorage storage(folder.Path());
  // Each save moves the contents along by one: after "first", "second" and "third" the main file
  // holds "third", the previous one "second", and "first" is gone.
  const auto save = [&](const char* contents) {
    return storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", contents);
  };
  ASSERT_TRUE(save("first").IsOk());
  EXPECT_FALSE(storage.Exists("GameData.dat.previous"));  // nothing to keep yet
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
  // Using one name for both slots, or a previous name outside the folder, is refused before the
  // main file changes; it still holds "third" below.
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
    // Here every rename fails in the Rename round, not just the last one, so neither slot may have
    // changed by the time the error comes back.
    PosixStorage storage = FailingAt(folder.Path(), step, ENOSPC);
    const Status status =
        storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", "new");
    EXPECT_EQ(status.Code(), ENOSPC);
    EXPECT_EQ(Raw("GameData.dat"), "old");
    EXPECT_EQ(Raw("GameData.dat.previous"), "older");
    EXPECT_EQ(EntryCount(), 2u);
  }
}

// Every rename of a save is watched: the main file must be there before and after each one.
// With hard links it is, at every moment; without them the old order is the fallback, and the
// old file is put back when the last rename fails.
TEST_F(PosixStorageTest, ReplaceKeepingPreviousNeverLeavesTheMainFileMissing) {
  for (const bool hardLinks : {true, false}) {
    SCOPED_TRACE(hardLinks ? "hard links" : "no hard links");
    // Clears the slot left by the round with hard links, so the second round also starts with only
    // the main file.
    fs::remove_all(folder.Path() + "/GameData.dat.previous");
    ASSERT_TRUE(PosixStorage(folder.Path()).ReplaceAtomically("GameData.dat", "old").IsOk());
    const std::string main = folder.Path() + "/GameData.dat";
    FileSystemCalls calls = FileSystemCalls::Real();
    int renames = 0;
    int missing = 0;
    bool failLast = false;
    calls.rename = [&](const char* from, const char* to) {
      // Looks just before each rename. Without links a save first moves the main file away and
      // then the new one in, so the second rename finds it missing: one gap per save, 2 for the
      // two saves.
      if (::access(main.c_str(), F_OK) != 0) ++missing;
      ++renames;
      // Fails only the rename that puts the new temporary in place. Moving the old file back also
      // targets the main path, but its source has no ".hs-tmp-", so that recovery still works.
      if (failLast && std::string(to) == main &&
          std::string(from).find(".hs-tmp-") != std::string::npos) {
        errno = EIO;
        return -1;
      }
      return ::rename(from, to);
    };
    if (!hardLinks) {
      // A failing link is what sends the storage to its fallback order.
      calls.link = [](const char*, const char*) {
        errno = EPERM;  // as on FAT or some network file systems
        return -1;
      };
    }
    PosixStorage storage(folder.Path(), calls);
    for (const char* contents : {"second", "third"}) {
      const WriteOutcome done =
          storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", contents);
      ASSERT_TRUE(done) << done.Message();
      // The outcome itself says whether the new file landed; previousKept reports separately on
      // the old one.
      EXPECT_TRUE(done.previousKept) << done.previousKept.Message();
    }
    EXPECT_EQ(Raw("GameData.dat"), "third");
    EXPECT_EQ(Raw("GameData.dat.previous"), "second");
    EXPECT_EQ(missing, hardLinks ? 0 : 2);  // the fallback's instant between its two renames
    EXPECT_GE(renames, 2);

    // The rename wrapper reads this flag by reference, so the storage already built starts failing
    // from here on.
    failLast = true;
    const WriteOutcome failed =
        storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", "fourth");
    EXPECT_EQ(failed.Code(), EIO);
    EXPECT_EQ(Raw("GameData.dat"), "third");
    // Without links the old file was moved back from the previous slot, so that one is empty.
    EXPECT_EQ(Raw("GameData.dat.previous"), hardLinks ? "second" : "");
    // With links both files remain. Without them "third" went to the previous slot, replacing
    // "second", and was then moved back, so only the main file is left.
    EXPECT_EQ(EntryCount(), hardLinks ? 2u : 1u);
  }
}

// Keeping the previous file is best effort: a blocked slot (a folder of that name) must not
// stop the save itself.
TEST_F(PosixStorageTest, ABlockedPreviousSlotStillLetsTheNewFileLand) {
  PosixStorage storage(folder.Path());
  ASSERT_TRUE(storage.ReplaceAtomically("GameData.dat", "old").IsOk());
  // The inner folder makes the slot non-empty, so neither a rename onto it nor a plain rmdir can
  // clear it.
  fs::create_directories(folder.Path() + "/GameData.dat.previous/inside");
  const WriteOutcome done =
      storage.ReplaceKeepingPrevious("GameData.dat", "GameData.dat.previous", "new");
  ASSERT_TRUE(done) << done.Message();
  EXPECT_FALSE(done.previousKept);
  EXPECT_NE(done.previousKept.Message().find("GameData.dat.previous"), std::string::npos);
  EXPECT_EQ(Raw("GameData.dat"), "new");
  EXPECT_EQ(EntryCount(), 2u);  // the file and the blocking folder; no temporaries
}

TEST_F(PosixStorageTest, AFailedFolderSyncIsANoteWithTheNewFileInPlace) {
  FileSystemCalls calls = FileSystemCalls::Real();
  // The folder is synced after the rename, when the new file is already visible. The outcome
  // therefore stays true and the error is reported in synced, for Rename as well as for a
  // replacement.
  calls.fsyncFolder = [](int) {
    errno = EIO;
    return -1;
  };
  PosixStorage storage(folder.Path(), calls);
  const WriteOutcome done = storage.ReplaceAtomically("GameData.dat", "new");
  EXPECT_TRUE(done);
  EXPECT_EQ(done.synced.Code(), EIO);
  EXPECT_EQ(Raw("GameData.dat"), "new");
  const WriteOutcome moved = storage.Rename("GameData.dat", "GameData.dat.aside");
  EXPECT_TRUE(moved);
  EXPECT_EQ(moved.synced.Code(), EIO);
}

TEST_F(PosixStorageTest, AFailedFirstWriteLeavesNoFile) {
  PosixStorage storage = FailingAt(folder.Path(), Step::Write, ENOSPC);
  EXPECT_FALSE(storage.ReplaceAtomically("GameData.dat", "new").IsOk());
  // Neither the target nor its temporary may remain when there was no old file to fall back on.
  EXPECT_EQ(EntryCount(), 0u);
}

// Contents of one generation: large enough to need several writes, and self-describing so that a
// torn or mixed file is recognised.
std::string Generation(std::int64_t g) {
  // The same number always yields the same bytes, so a checker can rebuild the text and compare.
  // Lines are added until the text reaches 49152 bytes, and the closing "end" marks it as
  // complete.
  std::string text = "generation " + std::to_string(g) + "\n";
  const std::string line =
      "line of generation " + std::to_string(g) + " ..........................\n";
  while (text.size() < 48 * 1024) text += line;
  return text + "end\n";
}

TEST_F(PosixStorageTest, AKilledWriterAlwaysLeavesTheOldOrTheNewFile) {
  PosixStorage parentView(folder.Path());
  // Generation 0 is in place before the first kill, so from then on a missing or unreadable file
  // counts as a failure.
  ASSERT_TRUE(parentView.ReplaceAtomically("GameData.dat", Generation(0)).IsOk());
  PosixStorage writer(folder.Path());  // used by the children only
  // Kept across checks, so that each one can compare with the newest generation seen so far.
  std::int64_t lastSeen = 0;
  const testing::CrashHarnessReport report = testing::RunUnderRandomKills(
      [&](std::int64_t g) { (void)writer.ReplaceAtomically("GameData.dat", Generation(g)); },
      [&]() -> std::string {
        // The cap of 1 MiB is far above the roughly 48 KiB of a generation, so it cannot cause a
        // failure by itself.
        const Result<std::string> text = parentView.ReadAll("GameData.dat", 1 << 20);
        if (!text.IsOk()) return "unreadable: " + text.Message();
        const std::string& contents = text.Value();
        const std::size_t end = contents.find('\n');
        const std::string head = contents.substr(0, end);
        // "generation " is 11 characters long, so substr(11) leaves the number: "generation 42"
        // gives 42, while any other prefix gives -1 and is reported as torn.
        const std::int64_t g = head.rfind("generation ", 0) == 0 ? std::stoll(head.substr(11)) : -1;
        if (g < 0 || contents != Generation(g)) return "torn file starting \"" + head + "\"";
        // An equal number is fine, as a kill may come before the next file lands. A smaller one
        // would mean that a replacement already seen was lost.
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

TEST_F(PosixStorageTest, TheKillHarnessCatchesAWriterThatIsNotAtomic) {
  // The counter-check to the test above: if the harness passed this writer too, its clean result
  // there would prove nothing.
  const std::string path = folder.Path() + "/GameData.dat";
  { std::ofstream(path, std::ios::binary) << Generation(0); }
  testing::CrashHarnessOptions options;
  options.kills = 100;
  options.minRewrites = 0;
  options.maxDelay = std::chrono::microseconds(5000);
  const testing::CrashHarnessReport report = testing::RunUnderRandomKills(
      [&](std::int64_t g) {
        // Truncation empties the real file before the new text is written, so a kill in between
        // leaves it empty or cut short.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << Generation(g);
      },
      [&]() -> std::string {
        // Only a completed text contains "end" followed by a newline, so an empty file counts as
        // torn as well.
        return Raw("GameData.dat").rfind("end\n") == std::string::npos ? "torn" : "";
      },
      options);
  EXPECT_EQ(report.firstFailure, "torn");
}

}  // namespace
}  // namespace hs
