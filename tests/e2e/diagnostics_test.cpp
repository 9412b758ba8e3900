// The log file of a headless run that asks for the diagnostics: it is there only when asked
// for, and a whole session's worth of it (and of the trace and the console) holds none of the
// secrets and identifiers the run was configured with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game_run.hpp"

namespace hs::e2e {
namespace {

TEST(Diagnostics, AHeadlessRunKeepsALogFileOnlyWhenAsked) {
  testing::TempFolder plainFolder, askedFolder;
  GameRun plain = RunGame(plainFolder, {"--headless", "--frames", "400"});
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  EXPECT_FALSE(std::filesystem::exists(plainFolder.Path() + "/data/Debug.dat"));

  GameRun asked = RunGame(askedFolder, {"--headless", "--frames", "400", "--debug-overlays"});
  ASSERT_EQ(asked.exitCode, 0) << asked.err;
  EXPECT_NE(ReadWhole(askedFolder.Path() + "/data/Debug.dat").find(" - Log: Started a new save"),
            std::string::npos);
}

TEST(Diagnostics, AnExceptionTheEngineCatchesLandsInTheLogFileAsTwoLines) {
  testing::TempFolder folder;
  const std::string script = folder.Path() + "/throw.jsonl";
  std::ofstream(script) << "{\"frame\": 5, \"throw\": \"the quay gave way\"}\n";
  GameRun run = RunGame(folder, {"--headless", "--frames", "10", "--debug-overlays", "--script", script});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.summary["errors"], 1);
  EXPECT_EQ(ReadWhole(folder.Path() + "/data/Debug.dat"),
            "6/1/2026 12:00:00 PM - LogException: runtime_error: the quay gave way\n"
            "6/1/2026 12:00:00 PM - LogException: ScriptPlayer.Throw ()\n");
}

TEST(Diagnostics, AWholeSessionLogsNoSecretOrIdentifier) {
  // Values no text of the game contains by chance; the names are the settings that hold them.
  const std::vector<std::pair<std::string, std::string>> secrets = {
      {"adController.aesKey", "Qk7vLm2XcR9tWz4NpB6sHd8FjY3gTa5E"},
      {"adController.aesIvBase64", "b3JjaGFyZC1sYW50ZXJuLWZvZy1yb3BlLWFuY2hvci0xMjM="},
      {"adController.feedBaseURL", "https://feed.quayside-ads.test/ad?d={dataobject}&p=u"},
      {"adController.androidAdmobAppId", "app-7731-harbour-1904"},
      {"adController.androidAdmobBannerId", "unit-banner-55102"},
      {"adController.androidAdmobInterstitialId", "unit-inter-66213"},
      {"adController.androidAdmobRewardBasedVideoId", "unit-reward-77324"},
      {"adController.androidPruvanId", "918273"},
      {"analytics.attributionKey", "attr-key-5xq2mw8r"},
  };
  // The headless device's install identifier (platform/headless/fixed_device_info.hpp).
  const std::string installId = "00000000-0000-4000-8000-000000000000";

  testing::TempFolder folder;
  std::vector<std::string> args = {"--headless", "--frames", "3600", "--bot", "--seed", "11",
                                   "--debug-overlays", "--set", "debugFile.maxMessages=1000000"};
  for (const auto& [key, value] : secrets) {
    args.push_back("--set");
    args.push_back(key + "=\"" + value + "\"");
  }
  GameRun run = RunGame(folder, args);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string log = ReadWhole(folder.Path() + "/data/Debug.dat");
  ASSERT_NE(log.find("Started a new save file"), std::string::npos) << "the session logged:\n" << log;

  const std::vector<std::pair<std::string, const std::string*>> outputs = {
      {"Debug.dat", &log}, {"the trace", &run.traceText}, {"stdout", &run.out},
      {"stderr", &run.err}};
  for (const auto& [name, text] : outputs) {
    for (const auto& [key, value] : secrets) {
      EXPECT_EQ(text->find(value), std::string::npos) << name << " holds " << key;
    }
    EXPECT_EQ(text->find(installId), std::string::npos) << name << " holds the install id";
  }
}

}  // namespace
}  // namespace hs::e2e
