// The registered "Game" scene with its controllers, end to end on the headless loop: a data
// folder on disk, the shipped settings and designer data, the silent audio backend.

#include "scenes/game_controllers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "audio/audio_controller.hpp"
#include "host/services/app_info.hpp"
#include "host/audio/audio.hpp"
#include "host/services/log_stream.hpp"
#include "host/services/platform_services.hpp"
#include "host/services/sprite.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "platform/posix/posix_storage.hpp"
#include "progression/asset_catalogue.hpp"
#include "progression/asset_controller.hpp"
#include "progression/game_controller.hpp"
#include "progression/mission_controller.hpp"
#include "progression/save_game_codec.hpp"
#include "progression/save_game_controller.hpp"
#include "screens/ui_game.hpp"
#include "scenes/engine_systems.hpp"
#include "scenes/scene_registry.hpp"
#include "support/recording_audio_backend.hpp"
#include "support/shipped_sprites.hpp"
#include "support/temp_folder.hpp"
#include "ui/ui_controller.hpp"
#include "util/settings.hpp"
#include "world/fairness_controller.hpp"

namespace hs {
namespace {

// At this step a music clip lasts about 60 frames and an effect clip about 12.
constexpr float kStep = 1.0f / 60.0f;          // seconds per frame
constexpr float kMusicClipSeconds = 1.0f;      // short tracks, so a test hears the playlist move
constexpr float kEffectClipSeconds = 0.2f;

// Returns the whole file unchanged. A file that cannot be opened gives an empty string, so it is
// left to the caller's parser to report it.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Builds silence of the given length: one second is as many zero samples as the clip's own sample
// rate, and a fraction of a sample is cut off.
AudioClip Clip(const std::string& name, float seconds) {
  AudioClip clip;
  clip.name = name;
  clip.samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(clip.sampleRate)),
                      0.0f);
  return clip;
}

// One game process over a data folder that outlives it: the app's services, short silent clips
// under the names of the shipped audio table, and the scenes as the app registers them.
class GameProcess {
 public:
  // Settings, clips and app info are ready before the scenes are registered. Registration itself
  // opens nothing, so a test can still change services before its first Open.
  GameProcess(const std::string& dataFolder, std::string designerData)
      : _storage(dataFolder), _audio(_backend) {
    const std::string source = std::string(HS_SOURCE_DIR) + "/assets/data/settings.json";
    const Status merged = _settings.MergeJsonText(ReadFile(source), source);
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // merge is recorded and construction goes on.
    EXPECT_TRUE(merged) << merged.Message();
    AddShippedClipNames();
    _appInfo = AppInfo::FromBuild(RuntimePlatform::OtherPlatform);
    // Points at this object's own members, so the process must stay where it was built. A
    // unique_ptr holds it in the fixture.
    services = PlatformServices{.storage = &_storage, .crypto = &_crypto, .audio = &_audio,
                                .settings = &_settings, .appInfo = &_appInfo,
                                .designerDataFolder = std::move(designerData)};
    _systems = std::make_unique<EngineSystems>(GetEngine());
    RegisterScenes(GetEngine(), services);
  }
  ~GameProcess() {
    // The systems were built on the engine inside _runner, so they are taken down while it still
    // exists.
    _systems.reset();
  }

  Engine& GetEngine() { return _runner.GetEngine(); }
  // The frame runs first, then the audio moves on by the same fixed step. Clips therefore end
  // after a set number of frames, however fast the test runs.
  void Step() {
    _runner.Step();
    _audio.Update(kStep);
  }
  // Runs whole frames until the summed steps reach the given time, so 0.5 is about 30 frames. The
  // sum is a float, so tests leave a margin instead of relying on an exact frame.
  void RunSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += kStep) Step();
  }
  // Opens a scene between frames (it switches at once) and runs its first frame.
  void Open(std::string_view scene) {
    GetEngine().Scenes().LoadScene(scene);
    Step();
  }
  // How often the clip of that name was started so far.
  int TimesStarted(std::string_view clip) const {
    const AudioClipId id = _audio.FindClip(clip);
    return _backend.StartedCount(id);
  }
  template <class T>
  int Count() {
    return static_cast<int>(GetEngine().FindObjectsOfType<T>(true).size());
  }

  // Public and read when a scene opens, not copied at registration: clearing storage after
  // construction is enough to open the game scene without a save file.
  PlatformServices services;

 private:
  // A separate void function because ASSERT_TRUE returns from it. If the catalogue cannot be
  // loaded, the test is marked as failed and no clips are added.
  void AddShippedClipNames() {
    auto catalogue = AssetCatalogue::LoadFolder(std::string(HS_SOURCE_DIR) + "/assets/data");
    ASSERT_TRUE(catalogue) << catalogue.Message();
    // Only the names come from the shipped table. The samples are short silence, so no sound files
    // are read.
    for (const auto& [type, music] : catalogue.Value().Audio.BackgroundMusicDictionary) {
      _audio.AddClip(Clip(music.Name, kMusicClipSeconds));
    }
    for (const auto& [type, effect] : catalogue.Value().Audio.SoundEffectDictionary) {
      _audio.AddClip(Clip(effect.AudioClip.Name, kEffectClipSeconds));
    }
  }

  PosixStorage _storage;
  OpenSslCrypto _crypto;
  // Declared before _audio, which takes a reference to it in the constructor and must be destroyed
  // first.
  testing::RecordingAudioBackend _backend;
  Audio _audio;
  Settings _settings;
  AppInfo _appInfo;
  HeadlessRunner _runner;
  std::unique_ptr<EngineSystems> _systems;
};

// Keeps one data folder per test and at most one running process over it, so a test can close the
// game and start it again on the same save file. Error and exception messages are gathered for the
// whole test.
class GameControllersTest : public ::testing::Test {
 protected:
  // The world half of the scene draws the shipped art.
  static void SetUpTestSuite() { testing::LoadShippedSprites(); }
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so no process is launched over an empty path.
    ASSERT_FALSE(folder.Path().empty());
    // Subscribed before any launch, so errors logged while a process is being built are gathered
    // too. The callback holds this, which is why TearDown has to end the subscription.
    _logId = LogStream::Shared().Subscribe([this](const LogMessage& m) {
      if (m.kind == LogKind::Error || m.kind == LogKind::Exception) {
        errors.emplace_back(m.text);
      }
    });
  }
  void TearDown() override {
    // The process goes first, so that messages logged while it shuts down still have a live
    // subscriber.
    process.reset();
    LogStream::Shared().Unsubscribe(_logId);
  }

  GameProcess& Launch(std::string designerData = ShippedDesignerData()) {
    // The old process must be gone before the new one is built. With the assignment below alone,
    // both would exist for a moment, sharing the static controller instances and the save file.
    process.reset();
    process = std::make_unique<GameProcess>(folder.Path(), std::move(designerData));
    return *process;
  }
  static std::string ShippedDesignerData() { return std::string(HS_SOURCE_DIR) + "/assets/data"; }
  std::string SavePath() const {
    return folder.Path() + "/" + std::string(SaveGameController::kFileName);
  }
  // Reads the file anew on each call, so it shows what was really written and not the record in
  // memory. A failed parse marks the test as failed and gives a default record, so the caller's
  // comparison still runs.
  SaveGameData SavedRecord() const {
    auto parsed = SaveGameCodec::ParseText(ReadFile(SavePath()));
    EXPECT_TRUE(parsed) << parsed.Message();
    return parsed ? parsed.Value().record : SaveGameData{};
  }

  // Declared before process, so the folder is destroyed after the game that writes to it.
  testing::TempFolder folder;
  std::unique_ptr<GameProcess> process;
  std::vector<std::string> errors;

 private:
  LogStream::SubscriptionId _logId{};
};

TEST_F(GameControllersTest, FirstLaunchThroughTheLoadingSceneWritesTheSaveAndStartsTheFirstTrack) {
  GameProcess& game = Launch();
  game.GetEngine().Scenes().LoadScene(kFirstSceneName);
  // The limit of 600 frames, ten seconds at 60 a second, keeps a loading scene that never ends
  // from hanging the test. The loop stops on the first frame that finds the game scene active.
  for (int frame = 0; frame < 600 && game.GetEngine().Scenes().ActiveSceneName() != kGameSceneName;
       ++frame) {
    ASSERT_FALSE(std::filesystem::exists(SavePath())) << "saved before the game scene opened";
    game.Step();
  }
  ASSERT_EQ(game.GetEngine().Scenes().ActiveSceneName(), kGameSceneName);
  // The loading scene has to stay up for a while: 4.1 seconds is about 246 frames, well inside the
  // limit above.
  EXPECT_GE(game.GetEngine().GetTime().GameTime(), 4.1);
  // One more frame with the game scene active before its controllers are looked at.
  game.Step();

  ASSERT_NE(SaveGameController::Instance, nullptr);
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
  EXPECT_FALSE(SaveGameController::Instance->Hacked());
  // A new save is stamped with the version from the app info that this process was given.
  EXPECT_EQ(SavedRecord().Version, game.services.appInfo->version);

  ASSERT_NE(AudioController::Instance, nullptr);
  EXPECT_TRUE(AudioController::Instance->IsBackgroundMusicPlaying());
  EXPECT_EQ(AudioController::Instance->PlayingBackgroundMusicIndex(), 0);
  // The shipped mission chain and shop reached their controllers.
  ASSERT_NE(MissionController::Instance, nullptr);
  EXPECT_NE(MissionController::Instance->CurrentMissionData(), nullptr);
  ASSERT_NE(AssetController::Instance, nullptr);
  EXPECT_NE(AssetController::Instance->ShopItemAsset().Find(ShopItemType::ShopItem1), nullptr);
  EXPECT_EQ(GameController::Instance->DefaultIconSprite(),
            SpriteLibrary::Shared().Find("logo_badge"));
  // The message is built only when the check fails, and then the list has a first entry to show.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Controllers outlive a scene load. The pointers taken after the first load must still be the
// instances after the second, and each type must be left with a single object.
TEST_F(GameControllersTest, LoadingTheGameSceneAgainKeepsOneOfEachControllerAndTheSameRecord) {
  GameProcess& game = Launch();
  game.Open(kGameSceneName);
  SaveGameController* save = SaveGameController::Instance;
  AssetController* assets = AssetController::Instance;
  GameController* gameController = GameController::Instance;
  AudioController* audio = AudioController::Instance;
  ASSERT_NE(save, nullptr);
  ASSERT_NE(audio, nullptr);
  // Counts the music entries of the loaded audio table, which is compared with the number of track
  // types further down.
  const int musicSources =
      static_cast<int>(AssetController::Instance->AudioAsset().BackgroundMusicDictionary.size());
  save->SaveGameData().Coin = 42;  // in memory only: a second load must not read the file again

  game.Open(kGameSceneName);
  game.Step();  // duplicates made by the world are gone by the end of their first frame

  EXPECT_EQ(game.Count<SaveGameController>(), 1);
  EXPECT_EQ(game.Count<AssetController>(), 1);
  EXPECT_EQ(game.Count<GameController>(), 1);
  EXPECT_EQ(game.Count<MissionController>(), 1);
  EXPECT_EQ(game.Count<AudioController>(), 1);
  EXPECT_EQ(game.Count<FairnessController>(), 1);
  EXPECT_EQ(SaveGameController::Instance, save);
  EXPECT_EQ(AssetController::Instance, assets);
  EXPECT_EQ(GameController::Instance, gameController);
  EXPECT_EQ(AudioController::Instance, audio);
  EXPECT_NE(MissionController::Instance, nullptr);
  // Coin was never saved, so 42 can only still be here if the second load kept the record and did
  // not read the file again.
  EXPECT_EQ(save->SaveGameData().Coin, 42);
  EXPECT_EQ(audio->SoundEffectSourceCount(), 0);
  EXPECT_NE(audio->BackgroundMusicSource(BackgroundMusicType::BackgroundMusic1), nullptr);
  EXPECT_EQ(musicSources, kBackgroundMusicCount);
  EXPECT_TRUE(audio->IsBackgroundMusicPlaying());
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameControllersTest, PlaylistMovesOnToTheSecondTrackAndBackOnTheSilentBackend) {
  GameProcess& game = Launch();
  game.Open(kGameSceneName);
  AudioController* audio = AudioController::Instance;
  ASSERT_NE(audio, nullptr);
  EXPECT_EQ(audio->PlayingBackgroundMusicIndex(), 0);
  // The extra 0.1 puts this check just past the end of the first one-second clip. It carries over,
  // so the next check falls near 2.1 seconds, just after the list has wrapped from track 1 back to
  // 0.
  game.RunSeconds(kMusicClipSeconds + 0.1f);
  EXPECT_EQ(audio->PlayingBackgroundMusicIndex(), 1);
  EXPECT_TRUE(audio->IsBackgroundMusicPlaying());
  game.RunSeconds(kMusicClipSeconds);
  EXPECT_EQ(audio->PlayingBackgroundMusicIndex(), 0);
  EXPECT_TRUE(audio->IsBackgroundMusicPlaying());

  // A source for an effect appears when the effect is played, so the count goes from none to one
  // with no frame in between.
  audio->PlaySoundEffect(SoundEffectType::ZombieHit);
  ASSERT_EQ(audio->SoundEffectSourceCount(), 1);
  EXPECT_TRUE(audio->SoundEffectSource(0)->IsPlaying());
}

TEST_F(GameControllersTest, FivePointsCompleteTheFirstMissionOnceAndTheHudPlaysItsSound) {
  GameProcess& game = Launch();
  game.Open(kGameSceneName);
  game.RunSeconds(0.5f);  // the screen controller opens the HUD, which starts the run
  ASSERT_NE(UIController::Instance, nullptr);
  ASSERT_NE(UIController::Instance->UIGame(), nullptr);
  MissionController* missions = MissionController::Instance;
  ASSERT_NE(missions, nullptr);
  ASSERT_EQ(missions->CurrentMissionType(), MissionType::Mission1);
  // Shows that nothing played the sound on the way in, so the 1 below belongs to the fifth point.
  EXPECT_EQ(game.TimesStarted("MissionComplete"), 0);

  // Four points stay below the target of five and the next one reaches it. No Step runs between
  // the calls and the checks, so the completion, the move to Mission2, the sound and the save all
  // happen inside AddScore.
  GameController::Instance->AddScore(4, 0.0f);
  EXPECT_FALSE(missions->MissionCompleteDuringGameplay());
  GameController::Instance->AddScore(1, 0.0f);
  EXPECT_TRUE(missions->MissionCompleteDuringGameplay());
  EXPECT_EQ(missions->CurrentMissionType(), MissionType::Mission2);
  EXPECT_EQ(game.TimesStarted("MissionComplete"), 1);
  EXPECT_EQ(SavedRecord().CurrentMissionType, MissionType::Mission2);

  GameController::Instance->AddScore(20, 0.0f);  // one completion per run
  EXPECT_EQ(missions->CurrentMissionType(), MissionType::Mission2);
  EXPECT_EQ(game.TimesStarted("MissionComplete"), 1);
}

// Two launches over one folder. No Step follows the coins, so 7 + 5 = 12 must already be on disk
// when AddCoin returns.
TEST_F(GameControllersTest, CoinsAddedThroughTheGameControllerAreSavedAndLoadedAtTheNextLaunch) {
  Launch().Open(kGameSceneName);
  ASSERT_NE(GameController::Instance, nullptr);
  GameController::Instance->AddCoin(7, 0.0f);
  GameController::Instance->AddCoin(5, 0.0f);
  EXPECT_EQ(SavedRecord().Coin, 12);

  // Launch destroys the first process before building the second, so the 12 read below can only
  // have come from the file.
  Launch().Open(kGameSceneName);
  ASSERT_NE(SaveGameController::Instance, nullptr);
  // The file the game wrote itself must pass its own check when it is loaded.
  EXPECT_FALSE(SaveGameController::Instance->Hacked());
  EXPECT_EQ(SaveGameController::Instance->SaveGameData().Coin, 12);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GameControllersTest, BrokenDesignerDataIsReportedAndTheGameRunsOnWithoutItsSounds) {
  testing::TempFolder broken;
  ASSERT_FALSE(broken.Path().empty());
  // All three files are copied so that only the audio table is damaged and the other two still
  // load.
  for (const char* file : {"missions.json", "shop.json", "audio.json"}) {
    std::filesystem::copy_file(ShippedDesignerData() + "/" + file, broken.Path() + "/" + file);
  }
  // Overwrites the copy with JSON that stops right after a key, which cannot be parsed. The stream
  // is a temporary, so the text is flushed and the file closed at the end of this statement,
  // before the game reads it.
  std::ofstream(broken.Path() + "/audio.json", std::ios::trunc) << "{\"BackgroundMusicDictionary\":";

  GameProcess& game = Launch(broken.Path());
  game.Open(kGameSceneName);
  game.RunSeconds(0.5f);
  ASSERT_FALSE(errors.empty());
  // The first error has to name the damaged file, so whoever reads the log knows which one to look
  // at.
  EXPECT_NE(errors.front().find("audio.json"), std::string::npos) << errors.front();
  ASSERT_NE(AudioController::Instance, nullptr);
  EXPECT_FALSE(AudioController::Instance->IsBackgroundMusicPlaying());
  // With no audio table there is no clip to look up, so the request is dropped without making a
  // source.
  AudioController::Instance->PlaySoundEffect(SoundEffectType::ButtonClick);
  EXPECT_EQ(AudioController::Instance->SoundEffectSourceCount(), 0);
  // Saving does not depend on the designer's audio data, so the first save is written all the
  // same.
  EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

TEST_F(GameControllersTest, WithoutADataFolderTheSceneStillOpensAndSaysWhy) {
  GameProcess& game = Launch();
  // Cleared after the launch but before the scene opens, which is when the save controller would
  // be made.
  game.services.storage = nullptr;
  game.Open(kGameSceneName);
  game.RunSeconds(0.5f);
  EXPECT_EQ(SaveGameController::Instance, nullptr);
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.front().find("save file"), std::string::npos) << errors.front();
  // The other controllers are still made without a save controller, so callers can find
  // GameController while SaveGameController::Instance is null.
  ASSERT_NE(GameController::Instance, nullptr);
  GameController::Instance->AddCoin(1, 0.0f);  // logged, never a crash
  // The audio comes from the designer data and needs no save file, so the music plays as usual.
  EXPECT_TRUE(AudioController::Instance->IsBackgroundMusicPlaying());
}

}  // namespace
}  // namespace hs
