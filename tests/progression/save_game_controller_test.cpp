/*
 * Drives the save controller through whole launches over a storage: load, change the record, save,
 * then launch again and compare the record, the files and the log lines. Most tests use the
 * SaveTest fixture, whose memory storage outlives each launch and can be told to fail at a chosen
 * step. Two use a real folder, one to have the digest confirmed by an outside tool and one to run
 * the background writer. Together they pin the controller's rules: an edited file is used but
 * never rewritten, an unreadable one is moved aside before anything replaces it, and a failed save
 * leaves the old file in place.
 */
#include "progression/save_game_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "host/services/background_writer.hpp"
#include "platform/posix/posix_storage.hpp"
#include "progression/full_save_record.hpp"
#include "progression/save_game_codec.hpp"
#include "save_fixture.hpp"
#include "support/temp_folder.hpp"

namespace hs::test {
namespace {

const std::string kMain(SaveGameController::kFileName);
const std::string kPrevious(SaveGameController::kPreviousFileName);
// Files set aside are numbered from 1, so this is the name the first one gets in an empty storage.
const std::string kUnreadable = std::string(SaveGameController::kSetAsidePrefix) + "1";

// Counts lines, not hits: a line that holds the text twice adds one.
std::size_t CountContainingLines(const std::vector<std::string>& lines, const std::string& part) {
  std::size_t n = 0;
  for (const std::string& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
  return n;
}

// EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a function
// that returns one. If the text is not found, the test is marked failed and the text comes back
// unedited.
std::string ReplaceOnce(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << "no '" << from << "' in the file";
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Gives an empty string if the command cannot be started, so callers have to check what they got.
// Longer output is gathered in pieces of up to 255 characters.
std::string ShellOutput(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    ::pclose(pipe);
  }
  return out;
}

// Recomputes the digest outside the program: the covered part of the saved text goes into a file
// of its own and sha256sum hashes it. This catches a mistake that the saving and the checking side
// would share.
TEST(SaveFileOnDisk, FirstLaunchWritesADigestThatSha256sumAgreesWith) {
  testing::TempFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  PosixStorage storage(folder.Path());
  OpenSslCrypto crypto;
  std::string text;
  {
    // The first launch has its own scope, so it is gone before the second one reads the file.
    SaveLaunch first(storage, crypto);
    EXPECT_FALSE(first.Controller().Hacked());
    EXPECT_EQ(first.Data().Version, kVersion);
    auto read = storage.ReadAll(kMain, 1 << 20);
    ASSERT_TRUE(read) << read.Message();
    text = read.Value();
  }
  const std::string prefix = SaveGameCodec::CoveredText(text);
  ASSERT_TRUE(prefix.ends_with("\"HashOfContents"));
  // HashOfContents has 14 characters, so the covered text must end exactly where the last one in
  // the file ends.
  ASSERT_EQ(text.rfind("HashOfContents") + 14, prefix.size());
  const std::string prefixPath = folder.Path() + "/prefix.txt";
  // The unnamed stream closes at the end of this statement, so the bytes are in the file before
  // sha256sum opens it. Binary mode keeps them unchanged.
  std::ofstream(prefixPath, std::ios::binary) << prefix;
  // sha256sum prints 64 hex digits followed by the file name, and only the digits are wanted.
  const std::string sum = ShellOutput("sha256sum '" + prefixPath + "'").substr(0, 64);
  ASSERT_EQ(sum.size(), 64u) << "sha256sum did not run";

  SaveLaunch second(storage, crypto);
  EXPECT_EQ(second.Data().HashOfContents, sum);
  EXPECT_FALSE(second.Controller().Hacked());
  // The first launch may store nothing but defaults apart from the version and the digest.
  SaveGameData fresh;
  fresh.Version = kVersion;
  fresh.HashOfContents = sum;
  EXPECT_EQ(second.Data(), fresh);
}

TEST_F(SaveTest, SavedFileHoldsEveryMemberInOrderWithTheDigestLast) {
  Launch();
  const std::string text = MainFile();
  const char* order[] = {"Version",
                         "Score",
                         "HighScore",
                         "GamePlayCounter",
                         "GameOverScoreList",
                         "AlphaModifier",
                         "BackgroundMusicEnabled",
                         "SoundEffectsEnabled",
                         "BackgroundMusicVolume",
                         "SoundEffectsVolume",
                         "VibrateEnabled",
                         "TutorialEnabled",
                         "CrossPromotionUsedPidList",
                         "AgeRangeType",
                         "UIRateGameEnabled",
                         "UIRateGameNextShowTime",
                         "Coin",
                         "CurrentEquippedShopItem",
                         "OwnShopItemArray",
                         "CurrentMissionType",
                         "MissionCounterArray",
                         "MissionClaimedCounterArray",
                         "AdsDelayCounter",
                         "AdsTemporarilyDisabled",
                         "AdsTemporarilyDisabledTimeLeft",
                         "HashOfContents"};
  std::size_t at = 0;
  for (const char* key : order) {
    // Each search starts at the key found before, so a key in the wrong place is not found. The
    // line break and four spaces in the pattern tie it to a top-level member and keep it from
    // matching the same word inside a value.
    const std::size_t found = text.find("\n    \"" + std::string(key) + "\": ", at);
    ASSERT_NE(found, std::string::npos) << key << " missing or out of order";
    at = found;
  }
  EXPECT_NE(text.find("\"AdsTemporarilyDisabledTimeLeft\": \"03/27/2001 04:13:10 PM\""),
            std::string::npos);
  EXPECT_TRUE(text.ends_with("\"\n}") || text.ends_with("\"}")) << text.substr(text.size() - 10);
}

// The exact file a full record is saved as, digest included: the text format and the digest rule
// cannot drift without this file changing with them.
TEST_F(SaveTest, AFullRecordIsSavedAsThePinnedFile) {
  std::ifstream in(HS_SOURCE_DIR "/tests/progression/data/full_record_GameData.dat",
                   std::ios::binary);
  // The empty braces are the end-of-stream iterator, so the whole file is read. A file that cannot
  // be opened gives an empty string, which the next check catches.
  const std::string pinned{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(pinned.empty());
  // The version is given here because a save writes the version of the running launch. With
  // kVersion the pinned file would have to change at each new version.
  FillFullRecord(Launch("1.0.0").Data());
  // From the second save on, the record already holds a digest from the save before. It must not
  // find its way into the new one.
  for (int save = 0; save < 3; ++save) {  // the same bytes every time, not only the first
    launch->Controller().SaveGame();
    ASSERT_TRUE(launch->Controller().LastSaveStatus());
    EXPECT_EQ(MainFile(), pinned) << "save " << save;
  }
  // After the digest come a quote, a line break and a closing brace, so its 64 digits start 67
  // characters from the end.
  EXPECT_EQ(launch->Data().HashOfContents, pinned.substr(pinned.size() - 67, 64));
}

// A digest mismatch does not cost the player the record: the values are loaded as they stand. It
// does end saving for that file, and the mark lasts over launches because the file itself still
// shows the edit.
TEST_F(SaveTest, EditedFilesAreFlaggedUsedAndNeverWrittenAgain) {
  struct Edit {
    const char* what;
    std::string (*apply)(const std::string&);
  };
  const Edit edits[] = {
      {"one digit of Coin",
       [](const std::string& t) { return ReplaceOnce(t, "\"Coin\": 120,", "\"Coin\": 920,"); }},
      {"only the digest",
       [](const std::string& t) {
         // The last quote, colon, space, quote in the file stands between the digest's key and its
         // value. Skipping those four characters lands on the first digit.
         const std::size_t at = t.rfind("\": \"") + 4;  // the digest's first digit
         std::string edited = t;
         // Always a real change: a 0 becomes 1 and any other digit becomes 0.
         edited[at] = edited[at] == '0' ? '1' : '0';
         return edited;
       }},
      {"white space before the key",
       [](const std::string& t) { return ReplaceOnce(t, "\"Score\": 0,", "\"Score\":  0,"); }},
      {"no digest at all",
       [](const std::string& t) { return t.substr(0, t.rfind(",\n")) + "\n}"; }},
  };
  for (const Edit& edit : edits) {
    SCOPED_TRACE(edit.what);
    storage = MemoryStorage();
    Launch().Data().Coin = 120;
    launch->Controller().SaveGame();
    const std::string edited = edit.apply(MainFile());
    storage.SetFile(kMain, edited);
    // Taken after the fixture's own saves, so one more replace counts as a write, even one that
    // puts the same bytes back.
    const int replaces = storage.ReplaceCount();

    SaveLaunch& second = Launch();
    EXPECT_TRUE(second.Controller().Hacked());
    EXPECT_EQ(second.Data().Coin, std::string(edit.what) == "one digit of Coin" ? 920 : 120);
    second.Data().Coin += 5;
    second.Controller().SaveGame();
    // ResetGame must not lift the block either, so a save is tried before it and after it.
    second.Data().ResetGame();
    second.Controller().SaveGame();
    EXPECT_EQ(MainFile(), edited);
    EXPECT_EQ(storage.ReplaceCount(), replaces);
    EXPECT_TRUE(log.AnyContains(log.warnings, "does not match its HashOfContents"));
    // The next launch is flagged again: the file still holds the edit.
    EXPECT_TRUE(Launch().Controller().Hacked());
  }
}

TEST_F(SaveTest, UnreadableFileFallsBackToThePreviousGoodSaveAndIsKeptAside) {
  // The five contents are a text cut short, an empty file, no JSON at all, JSON that is not an
  // object, and a file one byte over the size the controller agrees to read.
  const std::string bad[] = {"{ \"Version\": \"1.4.0\", \"Score\": ", "", "not json at all",
                             "[1, 2, 3]", std::string(SaveGameController::kMaxFileBytes + 1, ' ')};
  for (const std::string& contents : bad) {
    SCOPED_TRACE(contents.substr(0, 40));
    storage = MemoryStorage();
    Launch().Data().Coin = 7;
    launch->Controller().SaveGame();  // the first file is now the previous one
    // After this second save the main file holds Coin 8 and the previous one Coin 7, so the value
    // loaded later tells which file it came from.
    launch->Data().Coin = 8;
    launch->Controller().SaveGame();
    ASSERT_NE(PreviousFile().find("\"Coin\": 7,"), std::string::npos);
    storage.SetFile(kMain, contents);

    SaveLaunch& second = Launch();
    EXPECT_FALSE(second.Controller().Hacked());
    EXPECT_EQ(second.Data().Coin, 7);
    EXPECT_EQ(storage.File(kUnreadable), contents);
    // Loading the previous save does not write a new main file. That happens with the next save,
    // so until then the previous file is the only good copy.
    EXPECT_FALSE(storage.File(kMain).has_value());
    EXPECT_TRUE(log.AnyContains(log.warnings, "Loaded the previous save"));
    second.Controller().SaveGame();
    EXPECT_NE(MainFile().find("\"Coin\": 7,"), std::string::npos);
  }
}

TEST_F(SaveTest, UnreadableFileWithoutABackupStartsFreshButKeepsTheBadFile) {
  storage.SetFile(kMain, "{\"Coin\": 55, \"Score\": ");
  SaveLaunch& first = Launch();
  EXPECT_FALSE(first.Controller().Hacked());
  // Nothing is picked out of a broken text: the 55 is readable in it, yet the record starts from
  // defaults.
  EXPECT_EQ(first.Data().Coin, 0);
  EXPECT_EQ(storage.File(kUnreadable), "{\"Coin\": 55, \"Score\": ");
  // With no previous save to load, the controller writes a fresh file at once, and the next launch
  // accepts its digest.
  EXPECT_NE(MainFile().find("\"Coin\": 0,"), std::string::npos);
  EXPECT_FALSE(Launch().Controller().Hacked());
}

TEST_F(SaveTest, MissingFileWithAPreviousOneLoadsThePreviousOne) {
  Launch().Data().HighScore = 33;
  launch->Controller().SaveGame();
  // The second save is needed to bring HighScore 33 into the previous file. After the first one
  // that slot still holds the empty record from the launch.
  launch->Controller().SaveGame();
  ASSERT_TRUE(storage.Remove(kMain));  // as a kill between keeping the previous and replacing
  EXPECT_EQ(Launch().Data().HighScore, 33);
  EXPECT_FALSE(launch->Controller().Hacked());
}

TEST_F(SaveTest, EraseRunsAtMostOncePerStartEvenWhenNothingCanBeWritten) {
  // Sticky, so each write fails until ClearFault, not just the next one.
  storage.InjectFault(MemoryStorage::FaultStep::Write, ENOSPC, /*sticky=*/true);
  SaveLaunch& first = Launch();
  // The erase could not be read back, so the record stays at plain defaults, without even a
  // version.
  EXPECT_EQ(first.Data(), SaveGameData{});
  EXPECT_FALSE(first.Controller().Hacked());
  EXPECT_TRUE(log.AnyContains(log.errors, "Could not read back the new save file"));
  // Loading again finds no file, the same state that set off the first erase. Without the limit of
  // one per start, load and erase could go on calling each other.
  first.Controller().LoadGame();  // still nothing on disk: no second erase
  EXPECT_TRUE(log.AnyContains(log.errors, "already erased once"));
  EXPECT_EQ(storage.ReplaceCount(), 0);

  storage.ClearFault();
  first.Data().Coin = 3;
  first.Controller().SaveGame();  // later saves keep trying
  EXPECT_TRUE(first.Controller().LastSaveStatus());
  EXPECT_EQ(Launch().Data().Coin, 3);
}

// Fails the save at writing, at syncing and at renaming in turn. In each case the main file must
// keep its old bytes, because the new text takes its place only in the last step.
TEST_F(SaveTest, FailedSaveLeavesRecordAndFileAsTheyWere) {
  for (auto step : {MemoryStorage::FaultStep::Write, MemoryStorage::FaultStep::Sync,
                    MemoryStorage::FaultStep::Rename}) {
    SCOPED_TRACE(static_cast<int>(step));
    storage = MemoryStorage();
    Launch().Data().Coin = 10;
    launch->Controller().SaveGame();
    const std::string before = MainFile();
    // Cleared so that the error looked for below has to come from this save.
    log.errors.clear();

    launch->Data().Coin = 11;
    storage.InjectFault(step, ENOSPC);
    launch->Controller().SaveGame();  // never throws into the caller
    EXPECT_FALSE(launch->Controller().LastSaveStatus());
    EXPECT_EQ(launch->Data().Coin, 11);
    EXPECT_EQ(MainFile(), before);
    EXPECT_TRUE(log.AnyContains(log.errors, "Could not save the game"));
    // The launch also destroys the old controller, which must not bring Coin 11 to the file on its
    // way out.
    EXPECT_EQ(Launch().Data().Coin, 10);
  }
}

TEST_F(SaveTest, EverySaveKeepsTheFileBeforeItAsThePreviousOne) {
  Launch().Data().Score = 1;
  launch->Controller().SaveGame();
  const std::string first = MainFile();
  launch->Data().Score = 2;
  launch->Controller().SaveGame();
  // The previous file is a byte copy of the old main file, so its digest still matches when it has
  // to be loaded.
  EXPECT_EQ(PreviousFile(), first);
  EXPECT_NE(MainFile().find("\"Score\": 2,"), std::string::npos);
}

// Starts from the text of a default record and damages it piece by piece: unknown enum numbers, a
// null, values out of range, arrays of the wrong length, an unknown member and a missing one.
TEST_F(SaveTest, UntrustedValuesAreMadeSafeWithoutTouchingTheFileOrTheDigestCheck) {
  SaveGameData weird;
  weird.Version = kVersion;
  std::string text = SaveGameCodec::ToText(weird);
  text = ReplaceOnce(text, "\"CurrentMissionType\": 0", "\"CurrentMissionType\": 99");
  text = ReplaceOnce(text, "\"AgeRangeType\": 0", "\"AgeRangeType\": 7");
  text = ReplaceOnce(text, "\"BackgroundMusicVolume\": 0.75", "\"BackgroundMusicVolume\": null");
  text = ReplaceOnce(text, "\"SoundEffectsVolume\": 0.75", "\"SoundEffectsVolume\": 3.5");
  text = ReplaceOnce(text, "\"UIRateGameNextShowTime\": 0", "\"UIRateGameNextShowTime\": -5");
  std::string shortArray = "[true, false, true]";
  std::string longArray = "[1";
  // Adds 69 ones to the first, 70 in all, which is 20 more than the array holds.
  for (int i = 1; i < 70; ++i) longArray += ", 1";
  longArray += "]";
  const std::size_t own = text.find("\"OwnShopItemArray\": [");
  // Replaces the key together with its whole array. The first closing bracket after the key ends
  // it, as the array holds no nested ones.
  text.replace(own, text.find(']', own) + 1 - own, "\"OwnShopItemArray\": " + shortArray);
  const std::size_t counters = text.find("\"MissionCounterArray\": [");
  text.replace(counters, text.find(']', counters) + 1 - counters,
               "\"MissionCounterArray\": " + longArray);
  text = ReplaceOnce(text, "\"Score\": 0,", "\"Score\": 0, \"Unknown\": {\"x\": [1]},");
  text = ReplaceOnce(text, "    \"HighScore\": 0,\n", "");
  // Signed as the game would sign it, so only the normalising is under test.
  const std::string digest = crypto.Sha256Hex(SaveGameCodec::CoveredText(text));
  // The last pair of quotes in the text is the empty digest, and the digest goes in between them.
  text.replace(text.rfind("\"\"") + 1, 0, digest);
  storage.SetFile(kMain, text);

  SaveLaunch& first = Launch();
  // The digest is checked against the text as stored, not against the corrected record. Otherwise
  // each correction would look like an edit.
  EXPECT_FALSE(first.Controller().Hacked());
  const SaveGameData& r = first.Data();
  EXPECT_EQ(r.CurrentMissionType, MissionType::Mission1);
  EXPECT_EQ(r.AgeRangeType, AgeRangeType::None);
  EXPECT_EQ(r.BackgroundMusicVolume, 0.75f);
  EXPECT_EQ(r.SoundEffectsVolume, 1.0f);
  EXPECT_EQ(r.UIRateGameNextShowTime, 0);
  EXPECT_TRUE(r.OwnShopItemArray[0]);
  EXPECT_FALSE(r.OwnShopItemArray[1]);
  EXPECT_TRUE(r.OwnShopItemArray[2]);
  // Elements the short array does not give are filled with false.
  EXPECT_FALSE(r.OwnShopItemArray[3]);
  EXPECT_FALSE(r.OwnShopItemArray[49]);
  // Slot 49 comes from the file's 70 elements: the first 50 are kept and the rest dropped.
  EXPECT_EQ(r.MissionCounterArray[49], 1);
  EXPECT_EQ(r.HighScore, 0);
  EXPECT_EQ(MainFile(), text);  // loading never rewrites
  EXPECT_TRUE(log.AnyContains(log.warnings, "MissionCounterArray: 70 elements, cut to 50"));
  EXPECT_TRUE(log.AnyContains(log.warnings, "OwnShopItemArray: 3 elements, padded to 50"));
}

TEST_F(SaveTest, OlderVersionOnlyReopensTheRatePromptAndTheNextSaveWritesTheNewVersion) {
  SaveLaunch& old = Launch("1.3.9");
  old.Data().UIRateGameEnabled = false;
  old.Data().Coin = 42;
  old.Data().UIRateGameNextShowTime = 638000000000000000;
  old.Controller().SaveGame();
  // A copy, because the next Launch destroys the object that old refers to. It is taken after the
  // save so that it includes the digest written to the file.
  SaveGameData stored = old.Data();

  SaveLaunch& now = Launch("1.4.0");
  EXPECT_FALSE(now.Controller().Hacked());
  EXPECT_TRUE(now.Data().UIRateGameEnabled);
  stored.UIRateGameEnabled = true;
  EXPECT_EQ(now.Data(), stored);  // Version still the stored "1.3.9" until the next save
  now.Controller().SaveGame();
  EXPECT_NE(MainFile().find("\"Version\": \"1.4.0\""), std::string::npos);
}

TEST_F(SaveTest, ResetGameKeepsTheAdvertisingAndRatePromptMembers) {
  SaveGameData& r = Launch().Data();
  r.Score = 5;
  r.HighScore = 90;
  r.GamePlayCounter = 12;
  r.GameOverScoreList = {5, 90};
  r.AlphaModifier = 0.3f;
  r.BackgroundMusicEnabled = false;
  r.SoundEffectsVolume = 0.1f;
  r.TutorialEnabled = false;
  r.CrossPromotionUsedPidList = {4};
  r.AgeRangeType = AgeRangeType::EighteenAndOlder;
  r.UIRateGameEnabled = false;
  r.UIRateGameNextShowTime = 1234;
  r.Coin = 300;
  r.CurrentEquippedShopItem = 4;
  r.OwnShopItemArray[4] = true;
  r.CurrentMissionType = MissionType::Mission9;
  r.MissionCounterArray[8] = 3;
  r.MissionClaimedCounterArray[2] = 1;
  r.AdsDelayCounter = 0;
  r.AdsTemporarilyDisabled = true;
  r.AdsTemporarilyDisabledTimeLeft = "12/01/2026 09:00:00 AM";
  launch->Controller().SaveGame();
  const SaveGameData saved = r;

  r.ResetGame();
  // Starts from defaults and adds back the members ResetGame keeps: the version, the digest, both
  // rate prompt members and AdsDelayCounter. The other advertising members, such as
  // AdsTemporarilyDisabled, return to their defaults.
  SaveGameData expected;
  expected.Version = saved.Version;
  expected.HashOfContents = saved.HashOfContents;
  expected.UIRateGameEnabled = false;
  expected.UIRateGameNextShowTime = 1234;
  expected.AdsDelayCounter = 0;
  EXPECT_EQ(r, expected);
  // Item 0 is owned and equipped in a new record, so after a reset the equipped item is still one
  // the player owns.
  EXPECT_TRUE(r.OwnShopItemArray[0]);
  EXPECT_EQ(r.CurrentEquippedShopItem, 0);
}

// Both controllers live in one engine. The second must step back before it loads or writes, or two
// records would compete for the same file.
TEST_F(SaveTest, DuplicateControllerRemovesItselfAndLoadsNothing) {
  SaveLaunch& first = Launch();
  first.Data().Coin = 77;
  // Counted before the second controller is added, so a file written by it would show.
  const int replaces = storage.ReplaceCount();
  auto& second = first.GetEngine().CreateObject("Another").AddComponent<SaveGameController>(
      storage, crypto, kVersion);
  EXPECT_FALSE(second.HasAwoken());
  EXPECT_EQ(SaveGameController::Instance, &first.Controller());
  EXPECT_EQ(storage.ReplaceCount(), replaces);
  EXPECT_EQ(first.Data().Coin, 77);
}

}  // namespace
}  // namespace hs::test

namespace hs::test {
namespace {

// A signed record the game would once rewrite at 1.4 MB and then refuse to read, erasing it.
TEST_F(SaveTest, ASignedRecordWithHugeListsAndBadCountsIsClampedAndKeptAcrossSaves) {
  std::string used = "[";
  for (int i = 0; i < 90000; ++i) used += std::to_string(i) + (i < 89999 ? "," : "]");
  std::string text =
      "{\"Version\": \"1.4.0\", \"Coin\": -5, \"HighScore\": 880, "
      "\"AlphaModifier\": 1e39, \"MissionClaimedCounterArray\": [3], "
      "\"CrossPromotionUsedPidList\": " +
      used + ", \"HashOfContents\": \"\"}";
  // The text has to stay under the size limit, or it would be set aside as unreadable and the
  // clamping never reached.
  ASSERT_LT(text.size(), SaveGameController::kMaxFileBytes);
  // The text ends in two quotes and a brace, so two characters from the end is the spot between
  // the quotes. The digest is computed before the insert changes the text.
  text.insert(text.size() - 2, crypto.Sha256Hex(SaveGameCodec::CoveredText(text)));
  storage.SetFile(kMain, text);

  SaveLaunch& first = Launch();
  EXPECT_FALSE(first.Controller().Hacked());
  EXPECT_EQ(first.Data().Coin, 0);
  EXPECT_EQ(first.Data().HighScore, 880);
  EXPECT_EQ(first.Data().AlphaModifier, SaveGameCodec::kMaxAlphaModifier);
  EXPECT_EQ(first.Data().MissionClaimedCounterArray[0], 1);
  EXPECT_EQ(first.Data().CrossPromotionUsedPidList.size(), SaveGameCodec::kMaxUsedPidList);
  EXPECT_TRUE(log.AnyContains(log.warnings, "corrected: Coin: "));
  EXPECT_TRUE(
      log.AnyContains(log.warnings, "corrected: CrossPromotionUsedPidList: 90000 elements"));
  first.Data().Coin = 40;
  // Checks that saving bounds the list as well, and not only loading. The file size below would
  // not hold with 5000 ids and the rest of the record written out in full.
  first.Data().CrossPromotionUsedPidList.resize(5000, 7);  // more than the game ever keeps
  first.Controller().SaveGame();
  ASSERT_TRUE(first.Controller().LastSaveStatus());
  EXPECT_LT(MainFile().size(), 64u * 1024);

  SaveLaunch& second = Launch();
  EXPECT_EQ(second.Data().Coin, 40);
  EXPECT_EQ(second.Data().HighScore, 880);
  // Nothing was set aside, so the second launch really read the file that the first one saved.
  EXPECT_FALSE(storage.File(kUnreadable).has_value());
}

}  // namespace
}  // namespace hs::test

namespace hs::test {
namespace {

// A full disk used to give one error line per save. Now: the first at once, then one a minute
// with a count, and one line when saving works again.
TEST_F(SaveTest, RepeatedSaveFailuresAreReportedOnceAMinuteAndWhenTheyStop) {
  SaveLaunch& game = Launch();
  log.errors.clear();
  storage.InjectFault(MemoryStorage::FaultStep::Write, ENOSPC, /*sticky=*/true);
  // No frame runs in this loop, so no game time passes: the first failure is reported and the
  // other 999 are only counted.
  for (int i = 0; i < 1000; ++i) game.Controller().SaveGame();
  EXPECT_EQ(log.errors.size(), 1u);
  EXPECT_TRUE(log.AnyContains(log.errors, "Could not save the game"));
  game.Advance(61.0);
  game.Controller().SaveGame();
  ASSERT_EQ(log.errors.size(), 2u);
  // The 999 silent failures and the one just made give 1000. The message after recovery counts the
  // first one too, hence 1001.
  EXPECT_NE(log.errors[1].find("(1000 more times since the last report)"), std::string::npos)
      << log.errors[1];
  storage.ClearFault();
  game.Controller().SaveGame();
  EXPECT_TRUE(game.Controller().LastSaveStatus());
  EXPECT_TRUE(log.AnyContains(log.logs, "Saving the game works again (1001 times it did not)"));
  EXPECT_EQ(log.errors.size(), 2u);
}

// A blocked previous slot or a folder that cannot be synced: the record is written, so the save
// counts as done; what could not be done is one warning, not an error per save.
TEST_F(SaveTest, ASaveThatLandedIsASuccessEvenWhenThePreviousFileOrTheSyncIsNot) {
  // Both faults lie outside the step that puts the new record in place, one at keeping the old
  // file and one at syncing the folder after it.
  for (auto step : {MemoryStorage::FaultStep::KeepPrevious, MemoryStorage::FaultStep::SyncFolder}) {
    SCOPED_TRACE(static_cast<int>(step));
    storage = MemoryStorage();
    SaveLaunch& game = Launch();
    log.errors.clear();
    // Drops what the launch itself logged, so the count below covers only these saves.
    log.warnings.clear();
    storage.InjectFault(step, step == MemoryStorage::FaultStep::SyncFolder ? EACCES : EISDIR,
                        /*sticky=*/true);
    for (int coin = 1; coin <= 24; ++coin) {
      game.Data().Coin = coin;
      game.Controller().SaveGame();
      EXPECT_TRUE(game.Controller().LastSaveStatus()) << coin;
    }
    EXPECT_NE(MainFile().find("\"Coin\": 24,"), std::string::npos);
    // The streamed text is evaluated only when the check fails, so front is never called on an
    // empty list.
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    EXPECT_EQ(CountContainingLines(log.warnings, "Saved the game, but"), 1u);
    storage.ClearFault();
    EXPECT_EQ(Launch().Data().Coin, 24);
  }
}

}  // namespace
}  // namespace hs::test

namespace hs::test {
namespace {

// Each unreadable file gets its own name; the newest five stay; an unreadable previous file is
// set aside too rather than overwritten; and the moves are errors (the summary counts them).
TEST_F(SaveTest, EveryUnreadableFileIsSetAsideUnderItsOwnNameAndTheNewestFiveStay) {
  // Each start sets aside the main file first and the previous one second. Start n therefore uses
  // the numbers 2n - 1 and 2n, and the seventh ends with 13 and 14. With five kept, 10 to 14
  // remain.
  for (int start = 1; start <= 7; ++start) {
    // Overwrites the fresh file that the start before this one left, so both slots are broken
    // again.
    storage.SetFile(kMain, "broken " + std::to_string(start));
    storage.SetFile(kPrevious, "broken previous " + std::to_string(start));
    log.errors.clear();
    Launch();
    EXPECT_EQ(launch->Data().Coin, 0);
    EXPECT_EQ(CountContainingLines(log.errors, "could not be read, so it was moved aside as"), 2u);
  }
  const std::vector<std::string> asides = storage.List(SaveGameController::kSetAsidePrefix);
  ASSERT_EQ(asides.size(), SaveGameController::kSetAsideKept);
  const std::string prefix(SaveGameController::kSetAsidePrefix);
  EXPECT_EQ(storage.File(prefix + "14"), "broken previous 7");
  EXPECT_EQ(storage.File(prefix + "13"), "broken 7");
  EXPECT_EQ(storage.File(prefix + "11"), "broken 6");
  EXPECT_FALSE(storage.File(prefix + "9").has_value());  // the oldest went first
}

// When an unreadable file cannot be moved aside it is never replaced: the game plays on in
// memory, says so once, and saves again once it can move the file aside.
TEST_F(SaveTest, AnUnreadableFileThatCannotBeSetAsideIsNeverReplaced) {
  storage.SetFile(kMain, "corrupt but precious");
  storage.InjectFault(MemoryStorage::FaultStep::Move, EACCES, /*sticky=*/true);
  SaveLaunch& game = Launch();
  EXPECT_EQ(CountContainingLines(log.errors, "could not be moved aside"), 1u);
  // Each save must leave the file alone and add no further error line, while the record in memory
  // goes on changing.
  for (int coin = 1; coin <= 20; ++coin) {
    game.Data().Coin = coin;
    game.Controller().SaveGame();
  }
  EXPECT_EQ(MainFile(), "corrupt but precious");
  EXPECT_EQ(game.Data().Coin, 20);
  EXPECT_EQ(CountContainingLines(log.errors, "could not be moved aside"), 1u);

  storage.ClearFault();
  // One save now does both steps in order: it moves the old file aside and then writes the record.
  game.Controller().SaveGame();
  EXPECT_TRUE(game.Controller().LastSaveStatus());
  EXPECT_EQ(storage.File(kUnreadable), "corrupt but precious");
  EXPECT_EQ(Launch().Data().Coin, 20);
}

}  // namespace
}  // namespace hs::test

namespace hs::test {
namespace {

// A save holding a 900 KB string once gave a 900,284-character warning quoting it.
TEST_F(SaveTest, NoLogLineQuotesAnUnreadableFileWhole) {
  // The raw 0x01 is not allowed inside a JSON string, and it comes after the 900,000 letters. The
  // parser thus reads the long string before it fails, and the message must give the place without
  // quoting the text.
  storage.SetFile(kMain, "{\n  \"Version\": \"" + std::string(900000, 'v') + "\x01\"}");
  Launch();
  ASSERT_TRUE(log.AnyContains(log.warnings, "is unreadable: not valid JSON: line 2, column"));
  for (const auto* lines : {&log.logs, &log.warnings, &log.errors}) {
    // The failure text is cut as well, so a failing check does not itself print the whole line.
    for (const std::string& line : *lines) EXPECT_LT(line.size(), 400u) << line.substr(0, 200);
  }
}

}  // namespace
}  // namespace hs::test

namespace hs::test {
namespace {

// Saves through a writer thread reach the file by the time the controller goes (quit), a pause,
// or an erase reads the file back; their outcomes are reported on the frame thread.
TEST(SaveWithAWriterThread, EverySaveBeforeACleanExitOrAPauseIsOnDisk) {
  testing::TempFolder folder;
  PosixStorage storage(folder.Path());
  OpenSslCrypto crypto;
  // Declared outside the block, so the writer outlives the controller that hands it saves. Being
  // declared after the storage, it is also destroyed before it.
  BackgroundWriter writer(storage, std::string(SaveGameController::kFileName),
                          std::string(SaveGameController::kPreviousFileName));
  {
    SaveLaunch first(storage, crypto, kVersion, &writer);  // a first launch erases: flushed
    EXPECT_TRUE(storage.Exists(kMain));
    for (int coin = 1; coin <= 30; ++coin) {
      first.Data().Coin = coin;
      first.Controller().SaveGame();
    }
    // The pause has to wait for the writer. The file is read right after it, with nothing else in
    // between that would give the thread time to finish.
    first.Controller().OnApplicationPause(true);
    EXPECT_NE(storage.ReadAll(kMain, 1 << 20).Value().find("\"Coin\": 30,"), std::string::npos);
    first.Data().Coin = 31;
    // No pause follows this save, so Coin 31 depends on the controller's own flush when the block
    // ends.
    first.Controller().SaveGame();
    // Advance rounds up to whole frames, so at least one frame runs.
    first.Advance(0.02);  // a frame: the outcome is collected
    EXPECT_TRUE(first.Controller().LastSaveStatus());
  }  // the controller goes: flushed
  // Uses the same writer again, so the first controller's flush must not have shut it down.
  SaveLaunch second(storage, crypto, kVersion, &writer);
  EXPECT_EQ(second.Data().Coin, 31);
  EXPECT_FALSE(second.Controller().Hacked());
}

}  // namespace
}  // namespace hs::test
