/*
 * Exercises a GameController together with the save, asset and mission controllers, over storage
 * in memory and platform services that record what they are asked to do. LaunchGame imitates a
 * process start: the old launch is torn down, then a new one reads the same storage and runs its
 * first frame. Several tests compare the live record from Data() with the one parsed back from the
 * save file, because some changes are written at once and others stay in memory. The services
 * belong to the fixture, so what they recorded carries over from one launch to the next.
 */
#include "progression/game_controller.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "host/services/app_control.hpp"
#include "host/render/camera.hpp"
#include "host/services/log_stream.hpp"
#include "platform/headless/fixed_device_info.hpp"
#include "platform/headless/recording_url_opener.hpp"
#include "platform/headless/recording_vibrator.hpp"
#include "progression_fixture.hpp"
#include "util/color_extension.hpp"
#include "util/settings.hpp"

namespace hs::test {
namespace {

using Build = GameController::BuildType;
using FrameRate = GameController::TargetFrameRateType;

class GameControllerTest : public ProgressionTest {
 protected:
  AppControl app;
  RecordingUrlOpener opener;
  RecordingVibrator vibrator;
  FixedDeviceInfo device;

  GameController::Services Services() {
    return {.appControl = &app, .urlOpener = &opener, .vibrator = &vibrator, .deviceInfo = &device};
  }
  // Storage and services outlast the call, but a reference from an earlier call dangles, as the
  // launch behind it is destroyed first. The only mission has a target of 50, and the step runs
  // each controller's Start.
  ProgressionLaunch& LaunchGame(GameController::Config config = {}) {
    ProgressionLaunch& game = Launch(MakeMissions({50}, 1), Services(), std::move(config));
    game.Step();
    return game;
  }
};

TEST_F(GameControllerTest, CoinChangesClampAtZeroAndAreSaved) {
  ProgressionLaunch& game = LaunchGame();
  GameController& controller = *game.game;
  controller.AddCoin(3, 0.0f);
  EXPECT_EQ(SavedRecord().Coin, 3);
  // 3 - 5 stops at 0. Reading the file straight after each call shows that a coin change is saved
  // at once, with no frame in between.
  controller.RemoveCoin(5, 0.2f);
  EXPECT_EQ(game.Data().Coin, 0);
  EXPECT_EQ(SavedRecord().Coin, 0);
  controller.SetCoin(-7, 0.2f);
  EXPECT_EQ(SavedRecord().Coin, 0);
  controller.SetCoin(120, 0.2f);
  EXPECT_EQ(SavedRecord().Coin, 120);
}

TEST_F(GameControllerTest, WithAnEditedSaveFileCoinsChangeInMemoryOnly) {
  LaunchGame().game->AddCoin(10, 0.0f);
  const std::string key = "\"Coin\": 10";
  std::string text = storage.File(std::string(SaveGameController::kFileName)).value_or("");
  ASSERT_NE(text.find(key), std::string::npos) << text;
  // Changes the amount without touching the rest of the text, which is enough for the next launch
  // to report Hacked().
  text.replace(text.find(key), key.size(), "\"Coin\": 99");
  storage.SetFile(std::string(SaveGameController::kFileName), text);

  ProgressionLaunch& game = LaunchGame();
  ASSERT_TRUE(game.save->Hacked());
  // 99 from the edited file plus 1 gives 100 in memory, while the file has to stay as it was,
  // letter for letter.
  game.game->AddCoin(1, 0.0f);
  EXPECT_EQ(game.Data().Coin, 100) << "the edited value is played on";
  EXPECT_EQ(storage.File(std::string(SaveGameController::kFileName)), text) << "never written";
}

TEST_F(GameControllerTest, CoinAndScoreSumsSaturateInsteadOfWrapping) {
  ProgressionLaunch& game = LaunchGame();
  GameController& controller = *game.game;
  controller.SetCoin(INT_MAX - 1, 0.0f);
  controller.AddCoin(5, 0.0f);
  EXPECT_EQ(game.Data().Coin, INT_MAX);
  controller.RemoveCoin(-5, 0.0f);
  EXPECT_EQ(game.Data().Coin, INT_MAX);
  // INT_MIN has no positive counterpart in int, so negating it first would overflow.
  controller.RemoveCoin(INT_MIN, 0.0f);
  EXPECT_EQ(game.Data().Coin, INT_MAX);
  controller.SetCoin(10, 0.0f);
  controller.RemoveCoin(INT_MIN, 0.0f);  // 10 + 2^31 would not fit either
  EXPECT_EQ(game.Data().Coin, INT_MAX);

  controller.SetScore(INT_MAX, 0.0f);
  controller.AddScore(1, 0.0f);
  EXPECT_EQ(game.Data().Score, INT_MAX);
  controller.SetScore(0, 0.0f);
  // 0 + INT_MIN just fits; the next -1 is the step that would wrap round to INT_MAX.
  controller.AddScore(INT_MIN, 0.0f);
  controller.AddScore(-1, 0.0f);
  EXPECT_EQ(game.Data().Score, INT_MIN) << "AddScore has no floor, but never wraps";
}

TEST_F(GameControllerTest, SetScoreFloorsAtZeroAndNeitherSavesNorFeedsMissions) {
  ProgressionLaunch& game = LaunchGame();
  GameController& controller = *game.game;
  // AddScore raises the mission counter, and that update writes the file with a score of 4. The
  // two SetScore calls after it leave both alone, so the file still says 4 while the record says
  // 9.
  controller.AddScore(4, 0.0f);
  EXPECT_EQ(game.Entry(MissionType::Mission1).CurrentCounter, 4);
  controller.SetScore(-4, 0.0f);
  EXPECT_EQ(game.Data().Score, 0);
  controller.SetScore(9, 0.0f);
  EXPECT_EQ(game.Entry(MissionType::Mission1).CurrentCounter, 4);
  EXPECT_EQ(SavedRecord().Score, 4) << "only the mission update wrote the file";
}

TEST_F(GameControllerTest, FirstFrameAppliesTheFrameRateCapAndMultiTouch) {
  struct Case {
    FrameRate rate;
    int frameRate;
    int vSync;
  };
  // The 30 frame case also sets a sync count of 2, the 60 frame case sets 0, and the uncapped one
  // leaves both values at the platform default.
  for (const Case c :
       {Case{FrameRate::SixtyFramesPerSecond, 60, 0}, Case{FrameRate::ThirtyFramesPerSecond, 30, 2},
        Case{FrameRate::Uncapped, AppControl::kPlatformDefault, AppControl::kPlatformDefault}}) {
    // Back to defaults, so that values left by the previous case can't satisfy the checks.
    app = AppControl{};
    LaunchGame({.targetFrameRate = c.rate, .multiTouchEnabled = false});
    EXPECT_EQ(app.TargetFrameRate(), c.frameRate) << static_cast<int>(c.rate);
    EXPECT_EQ(app.VSyncCount(), c.vSync) << static_cast<int>(c.rate);
    EXPECT_FALSE(app.MultiTouchEnabled());
  }
}

TEST_F(GameControllerTest, BuildTypeFollowsTheExplicitKindElseTheBuildConfiguration) {
  // An empty kind leaves the choice to the build configuration: Debug gives a debug build, and the
  // others tried here, even an empty one, give a publish build.
  EXPECT_EQ(GameController::BuildTypeFor("", "Debug"), Build::DebugBuild);
  EXPECT_EQ(GameController::BuildTypeFor("", "Release"), Build::PublishBuild);
  EXPECT_EQ(GameController::BuildTypeFor("", "RelWithDebInfo"), Build::PublishBuild);
  EXPECT_EQ(GameController::BuildTypeFor("", "MinSizeRel"), Build::PublishBuild);
  EXPECT_EQ(GameController::BuildTypeFor("", ""), Build::PublishBuild);
  EXPECT_EQ(GameController::BuildTypeFor("QA", "Release"), Build::QABuild);
  EXPECT_EQ(GameController::BuildTypeFor("QA", "Debug"), Build::QABuild);
  EXPECT_EQ(GameController::BuildTypeFor("Publish", "Debug"), Build::PublishBuild);
  EXPECT_EQ(GameController::BuildTypeFor("Debug", "Release"), Build::DebugBuild);
  // Kinds are case sensitive, and an unknown one yields nothing instead of falling back to the
  // configuration.
  EXPECT_EQ(GameController::BuildTypeFor("qa", "Debug"), std::nullopt);
  EXPECT_EQ(GameController::BuildTypeFor("Editor", "Debug"), std::nullopt);

  ProgressionLaunch& game = LaunchGame();
  EXPECT_EQ(game.game->Build(), GameController::CompiledBuildType());
  game.game->SetBuild(Build::QABuild);
  EXPECT_EQ(game.game->Build(), Build::QABuild);
}

TEST_F(GameControllerTest, IOSStoreLinkGetsTheStoreParameterOnce) {
  struct Case {
    const char* in;
    const char* out;
  };
  // In order: the parameter goes in before a campaign tag, or at the end of a bare link; a link
  // that has it is unchanged; a link with another tag is left alone; spaces are removed even
  // inside; an empty link stays empty.
  for (const Case c : {
           Case{"https://apps.example/app/id0&utm_campaign=x",
                "https://apps.example/app/id0?mt=8&utm_campaign=x"},
           Case{"https://apps.example/app/id0", "https://apps.example/app/id0?mt=8"},
           Case{"https://apps.example/app/id0?mt=8&utm_campaign=x",
                "https://apps.example/app/id0?mt=8&utm_campaign=x"},
           Case{"https://apps.example/app/id0&ref=y", "https://apps.example/app/id0&ref=y"},
           Case{" https://apps.example/app/ id0 ", "https://apps.example/app/id0?mt=8"},
           Case{"", ""},
       }) {
    EXPECT_EQ(GameController::NormalizeIOSURL(c.in), c.out) << c.in;
  }
  // The launch tidies the links in its configuration: the Android link loses its outer spaces, and
  // the iOS link gains the parameter.
  ProgressionLaunch& game = LaunchGame(
      {.androidURL = " https://store.example/a ", .iOSURL = "https://apps.example/app/id0"});
  EXPECT_EQ(game.game->AndroidURL(), "https://store.example/a");
  EXPECT_EQ(game.game->IOSURL(), "https://apps.example/app/id0?mt=8");
}

TEST_F(GameControllerTest, RateGameOpensThePlatformsStorePageAndTheDesktopNone) {
  const GameController::Config links{.androidURL = "https://store.example/a",
                                     .iOSURL = "https://apps.example/app/id0?mt=8"};
  device.Facts().platform = RuntimePlatform::Android;
  LaunchGame(links).game->RateGame();
  device.Facts().platform = RuntimePlatform::IPhonePlayer;
  LaunchGame(links).game->RateGame();
  device.Facts().platform = RuntimePlatform::OtherPlatform;
  LaunchGame(links).game->RateGame();
  // Three launches but two pages: the desktop opens nothing. The iOS link also gets an extra
  // parameter that asks for the review form.
  EXPECT_EQ(opener.Opened(),
            (std::vector<std::string>{"https://store.example/a",
                                      "https://apps.example/app/id0?mt=8&action=write-review"}));
}

TEST_F(GameControllerTest, MissingStoreLinksAreReportedAsBuildErrors) {
  std::vector<std::string> errors;
  // Subscribed before the launch, so an error logged during start-up would also land in the list
  // and break the exact comparison below.
  const auto id = LogStream::Shared().Subscribe([&](const LogMessage& m) {
    if (m.kind == LogKind::Error) errors.emplace_back(m.text);
  });
  ProgressionLaunch& game = LaunchGame({.androidURL = "https://store.example/a"});
  game.game->TestAndroidURL();
  game.game->TestIOSURL();
  LogStream::Shared().Unsubscribe(id);
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://store.example/a"});
  EXPECT_EQ(errors, std::vector<std::string>{
                        "Build Error - iOS store page URL not setup properly.\nWill fail iOS "
                        "publish build."});
}

TEST_F(GameControllerTest, VibrationPauseAndReachabilityFollowTheirSwitches) {
  ProgressionLaunch& game = LaunchGame();
  GameController& controller = *game.game;
  controller.Vibrate();
  // The controller looks at the record at the time of the call, so the second Vibrate is dropped
  // and the count stays at 1.
  game.Data().VibrateEnabled = false;
  controller.Vibrate();
  EXPECT_EQ(vibrator.Count(), 1);

  controller.PauseGame();
  EXPECT_EQ(game.GetEngine().GetTime().TimeScale(), 0.0f);
  controller.ResumeGame();
  EXPECT_EQ(game.GetEngine().GetTime().TimeScale(), 1.0f);

  EXPECT_TRUE(controller.CheckInternetAvailability());
  device.SetOnline(false);
  EXPECT_FALSE(controller.CheckInternetAvailability());
}

TEST_F(GameControllerTest, ASecondShakeDuringAShakeIsDroppedAndOneAfterItStarts) {
  ProgressionLaunch& game = LaunchGame();
  GameController& controller = *game.game;
  controller.ShakeCamera(0.3f, 0.2f, 10, 90.0f);
  EXPECT_FALSE(controller.ShakingCamera()) << "no main camera, no shake";

  SceneObject& cameraObject = game.GetEngine().CreateObject("Main Camera");
  cameraObject.SetTag(Camera::kMainCameraTag);
  cameraObject.AddComponent<Camera>();
  cameraObject.SetPosition({0.0f, 0.0f, -10.0f});
  controller.ShakeCamera(0.3f, 0.2f, 10, 90.0f);
  EXPECT_TRUE(controller.ShakingCamera());
  game.Step();
  controller.ShakeCamera(5.0f, 0.2f, 10, 90.0f);  // dropped, so the first ends at 0.3 s
  // 21 frames with the step above, 0.35 s at 60 frames per second: past the first shake's 0.3 s
  // but far short of the 5 s of the second.
  game.RunFrames(20);
  EXPECT_FALSE(controller.ShakingCamera());
  EXPECT_EQ(cameraObject.Position().x, 0.0f) << "a shake ends where it started";
  controller.ShakeCamera(0.3f, 0.2f, 10, 90.0f);
  EXPECT_TRUE(controller.ShakingCamera());

  // The camera goes while its shake is still running. The step lets the removal finish, and the
  // busy state must not outlive it, or no later shake could start.
  cameraObject.Destroy();
  game.Step();
  SceneObject& second = game.GetEngine().CreateObject("Main Camera");
  second.SetTag(Camera::kMainCameraTag);
  second.AddComponent<Camera>();
  controller.ShakeCamera(0.3f, 0.2f, 10, 90.0f);
  EXPECT_TRUE(controller.ShakingCamera()) << "a shake cut short blocks nothing";
  game.RunFrames(20);
  EXPECT_FALSE(controller.ShakingCamera());
}

TEST(GameControllerSettings, SceneValuesComeFromTheSettingsAndTheBuildTypeDoesNot) {
  Settings settings;
  ASSERT_TRUE(settings.MergeJsonText(R"({"gameController": {
      "targetFrameRate": "ThirtyFramesPerSecond", "multiTouchEnabled": false,
      "currencyName": "Doubloon", "currencyColor": "#FFD700",
      "androidUrl": " https://store.example/a ", "iosUrl": "https://apps.example/id0",
      "buildType": "DebugBuild"}})",
                                     "test"));
  // The JSON asks for DebugBuild, but the result keeps the compiled type.
  const GameController::Config config = GameController::ConfigFromSettings(settings);
  EXPECT_EQ(config.targetFrameRate, FrameRate::ThirtyFramesPerSecond);
  EXPECT_FALSE(config.multiTouchEnabled);
  EXPECT_EQ(config.currencyName, "Doubloon");
  EXPECT_EQ(config.currencyColor, ColorExtension::HexToColor("#FFD700"));
  EXPECT_EQ(config.androidURL, "https://store.example/a");
  // Taken as written: the store parameter is not added here but later, by the controller that
  // receives the configuration.
  EXPECT_EQ(config.iOSURL, "https://apps.example/id0");
  EXPECT_EQ(config.buildType, GameController::CompiledBuildType());

  const GameController::Config defaults = GameController::ConfigFromSettings(Settings{});
  EXPECT_EQ(defaults.targetFrameRate, FrameRate::SixtyFramesPerSecond);
  EXPECT_TRUE(defaults.multiTouchEnabled);
  EXPECT_EQ(defaults.currencyColor, Color::White());
}

TEST_F(GameControllerTest, PlayCountersCountThisProcessOnly) {
  ProgressionLaunch& game = LaunchGame();
  GameController& controller = *game.game;
  controller.IncrementGamePlayCounter();
  controller.IncrementGamePlayCounter();
  controller.IncrementGameOverCounter();
  EXPECT_EQ(controller.GamePlayCounter(), 2);
  EXPECT_EQ(controller.GameOverCounter(), 1);
  EXPECT_EQ(game.Data().GamePlayCounter, 0) << "the record has its own counter";
  controller.ResetGameCounters();
  EXPECT_EQ(controller.GamePlayCounter(), 0);
  EXPECT_EQ(controller.GameOverCounter(), 0);
  // Digits are grouped in threes from the right, and a minus sign stays in front without counting
  // as a digit.
  EXPECT_EQ(GameController::NumberToStringCommaNumber(1234567), "1,234,567");
  EXPECT_EQ(GameController::NumberToStringCommaNumber(-1234), "-1,234");
}

}  // namespace
}  // namespace hs::test
