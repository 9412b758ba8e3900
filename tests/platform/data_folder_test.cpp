/*
 * Checks which folder ResolveDataFolder chooses and that it creates it. One DataFolderSources is
 * filled step by step, from home to XDG to the override, so each new source has to win over those
 * already set. ModeOf reads the permission bits back from disk.
 */
#include "platform/posix/data_folder.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/temp_folder.hpp"

namespace hs {
namespace {

unsigned ModeOf(const std::string& path) {
  struct stat info {};
  // Gives 0 when the path cannot be read, so a missing folder fails the comparison with 0700.
  return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 0777) : 0;
}

TEST(DataFolder, ChoosesOverrideThenXdgThenHome) {
  testing::TempFolder temp;
  ASSERT_FALSE(temp.Path().empty());
  DataFolderSources sources;
  sources.home = temp.Path() + "/home";
  EXPECT_EQ(ResolveDataFolder(sources).Value(), temp.Path() + "/home/.local/share/HarbourSiege");
  EXPECT_EQ(ModeOf(temp.Path() + "/home/.local/share/HarbourSiege"), 0700u);

  // A relative XDG path is passed over, and the choice falls back to home.
  sources.xdgDataHome = "relative/ignored";
  EXPECT_EQ(ResolveDataFolder(sources).Value(), temp.Path() + "/home/.local/share/HarbourSiege");
  sources.xdgDataHome = temp.Path() + "/xdg";
  EXPECT_EQ(ResolveDataFolder(sources).Value(), temp.Path() + "/xdg/HarbourSiege");
  EXPECT_EQ(ModeOf(temp.Path() + "/xdg"), 0700u);

  sources.overrideFolder = temp.Path() + "/chosen/data";
  EXPECT_EQ(ResolveDataFolder(sources).Value(), temp.Path() + "/chosen/data");
  EXPECT_EQ(ModeOf(temp.Path() + "/chosen/data"), 0700u);
}

TEST(DataFolder, ClearErrorWhenNoneCanBeHad) {
  const Result<std::string> none = ResolveDataFolder(DataFolderSources{});
  ASSERT_FALSE(none.IsOk());
  EXPECT_NE(none.Message().find("--data-dir"), std::string::npos);

  testing::TempFolder temp;
  DataFolderSources sources;
  sources.overrideFolder = temp.Path() + "/file";
  {
    // An ordinary file stands where the folder should be; the error has to name that path.
    FILE* f = std::fopen(sources.overrideFolder.c_str(), "w");
    std::fclose(f);
  }
  const Result<std::string> notAFolder = ResolveDataFolder(sources);
  ASSERT_FALSE(notAFolder.IsOk());
  EXPECT_NE(notAFolder.Message().find(sources.overrideFolder), std::string::npos);
}

}  // namespace
}  // namespace hs
