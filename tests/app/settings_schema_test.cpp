#include "app/settings_schema.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>

#include "util/text_file.hpp"

namespace hs {
namespace {

TEST(SettingsSchema, TheShippedSettingsFitIt) {
  const Result<std::string> text = ReadTextFile(HS_SOURCE_DIR "/assets/data/settings.json");
  ASSERT_TRUE(text) << text.Message();
  Settings shipped;
  ASSERT_TRUE(shipped.MergeJsonText(text.Value(), "settings.json"));
  const Status checked = shipped.Check(GameSettingsSchema());
  EXPECT_TRUE(checked) << checked.Message();
}

// A key read in code but missing from the schema could never be set: every settings layer
// naming it would be refused. Keys are found where the code names them as literals.
TEST(SettingsSchema, DeclaresEveryKeyTheGameReads) {
  std::set<std::string> declared;
  for (const SettingSpec& spec : GameSettingsSchema()) {
    EXPECT_TRUE(declared.insert(std::string(spec.key)).second) << "twice: " << spec.key;
    EXPECT_FALSE(spec.meaning.empty()) << spec.key;
  }
  const std::regex read(
      R"re((?:Get(?:Float|Int|Bool|String|Vector2|Vector3|Vector2List|FloatList|StringList|Color)|Has|ListOr|StringsOr)\((?:[a-z]+, )?\s*"([A-Za-z0-9_]+\.[A-Za-z0-9_.]+)")re");
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HS_SOURCE_DIR "/src")) {
    if (entry.path().extension() != ".cpp") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      if (line.find("(\"") == std::string::npos) continue;  // the regex only where it can match
      for (auto it = std::sregex_iterator(line.begin(), line.end(), read);
           it != std::sregex_iterator(); ++it) {
        ++found;
        EXPECT_TRUE(declared.contains((*it)[1])) << (*it)[1] << " read in " << entry.path();
      }
    }
  }
  EXPECT_GT(found, 40);
}

}  // namespace
}  // namespace hs
