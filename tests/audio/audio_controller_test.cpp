/*
 * Drives an AudioController against a recording backend, so the tests count started sounds and
 * read volumes and pitches from the sources. The fixture shares one mixer, one save and one set of
 * tables between the controllers a test makes. An engine stage moves the mixer on with the frames,
 * which lets tracks end and the playlist go on. A controller drops effects until a frame has
 * passed and starts music by itself on that frame, so tests that count starts first take the count
 * as a baseline.
 */
#include "audio/audio_controller.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/audio/audio.hpp"
#include "host/services/log_stream.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "progression/asset_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "support/recording_audio_backend.hpp"
#include "util/settings.hpp"

namespace hs::test {
namespace {

using Music = AudioController::BackgroundMusicType;
using Effect = AudioController::SoundEffectType;

// The samples are one constant level because the tests depend on a clip's length, not its sound:
// seconds times the clip's sample rate gives the sample count, with a fraction of a sample cut
// off.
AudioClip Tone(const char* name, float seconds) {
  AudioClip clip;
  clip.name = name;
  clip.samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(clip.sampleRate)),
                      0.1f);
  return clip;
}

// Two tracks of 0.5 s and 0.3 s, a 0.2 s click with a fixed pitch and a 0.2 s hit whose pitch
// varies; the shell's Audio::Update runs every frame, as the window host does.
class AudioControllerTest : public ::testing::Test {
 protected:
  // Mixer time added per engine frame: 120 steps make the 2 s that the playlist test relies on.
  static constexpr float kStep = 1.0f / 60.0f;

  // Declaration order matters. Members are destroyed in reverse, so the runner and its engine go
  // before the crypto, storage, mixer and backend that were handed to the components.
  testing::RecordingAudioBackend backend;
  Audio audio{backend};
  MemoryStorage storage;
  OpenSslCrypto crypto;
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SaveGameController& save =
      engine.CreateObject("Save").AddComponent<SaveGameController>(storage, crypto, "1.0.0");
  // Tables() registers clips with the mixer while the fixture is still being built, so audio has
  // to be declared above this member.
  AssetController& assets = engine.CreateObject("Assets").AddComponent<AssetController>(Tables());
  // The stage captures this and uses audio, which ties it to the fixture's lifetime.
  StageId shell = engine.AddStage(FramePhase::Late, [this](Engine&) { audio.Update(kStep); });

  // Runs before the members are destroyed, while the engine can still drop the stage that points
  // into this fixture.
  ~AudioControllerTest() override { engine.RemoveStage(shell); }

  AssetCatalogue Tables() {
    AssetCatalogue catalogue;
    AudioAsset& tables = catalogue.Audio;
    tables.BackgroundMusicDictionary[Music::BackgroundMusic1] = {
        "Track1", audio.AddClip(Tone("Track1", 0.5f))};
    tables.BackgroundMusicDictionary[Music::BackgroundMusic2] = {
        "Track2", audio.AddClip(Tone("Track2", 0.3f))};
    // The empty pitch range stands for a fixed pitch; the pitch test expects exactly 1.0 from it.
    tables.SoundEffectDictionary[Effect::ButtonClick] = {
        .AudioClip = {"Click", audio.AddClip(Tone("Click", 0.2f))},
        .Volume = 0.8f,
        .PitchRange = {}};
    tables.SoundEffectDictionary[Effect::ZombieHit] = {
        .AudioClip = {"Hit", audio.AddClip(Tone("Hit", 0.2f))},
        .Volume = 1.0f,
        .PitchRange = {.Min = 0.9f, .Max = 1.1f}};
    return catalogue;
  }

  // The step also lets the playlist start its first track, so the backend's count is no longer
  // zero when this returns.
  AudioController& MakeController(AudioController::Config config = {}) {
    AudioController& controller =
        engine.CreateObject("Audio").AddComponent<AudioController>(audio, config);
    runner.Step();  // past the scene-load guard
    return controller;
  }
  // Lets every sound end.
  void Silence() { audio.Update(10.0f); }
};

// Ten sources is the ceiling: the eleventh click finds them busy and is dropped, neither cutting
// off a sound nor adding a source.
TEST_F(AudioControllerTest, ElevenEffectsInOneFramePlayTen) {
  AudioController& controller = MakeController();
  const int before = backend.StartedCount();
  for (int i = 0; i < 11; ++i) controller.PlaySoundEffect(Effect::ButtonClick);
  EXPECT_EQ(backend.StartedCount() - before, 10);
  EXPECT_EQ(controller.SoundEffectSourceCount(), AudioController::kMaxSoundEffectSources);
  for (int i = 0; i < controller.SoundEffectSourceCount(); ++i) {
    EXPECT_TRUE(controller.SoundEffectSource(i)->IsPlaying()) << i;
    EXPECT_FLOAT_EQ(controller.SoundEffectSource(i)->Volume(), 0.8f);
  }

  // Moves the mixer without an engine frame, so the clicks end but the playlist gets no turn to
  // start a track. The total of 11 is therefore ten clicks plus the one below.
  Silence();
  controller.PlaySoundEffect(Effect::ButtonClick);
  EXPECT_EQ(backend.StartedCount() - before, 11) << "idle sources are reused";
  EXPECT_EQ(controller.SoundEffectSourceCount(), AudioController::kMaxSoundEffectSources);
}

TEST_F(AudioControllerTest, EffectsRightAfterASceneLoadAreDropped) {
  // Built by hand because MakeController would already step past the guard under test.
  AudioController& controller = engine.CreateObject("Audio").AddComponent<AudioController>(audio);
  controller.PlaySoundEffect(Effect::ButtonClick);
  EXPECT_EQ(backend.StartedCount(), 0);
  runner.Step();  // the playlist starts a track here
  const int before = backend.StartedCount();
  controller.PlaySoundEffect(Effect::ButtonClick);
  EXPECT_EQ(backend.StartedCount() - before, 1);
}

TEST_F(AudioControllerTest, PitchStaysInTheEntrysRange) {
  AudioController& controller = MakeController();
  // Both start outside the range of 0.9 to 1.1, so the first draw replaces them.
  float low = 2.0f;
  float high = 0.0f;
  for (int i = 0; i < 300; ++i) {
    controller.PlaySoundEffect(Effect::ZombieHit);
    const float pitch = controller.SoundEffectSource(0)->Pitch();
    low = std::min(low, pitch);
    high = std::max(high, pitch);
    // Frees source 0 for the next round; otherwise the next hit would land on another source and
    // source 0 would keep showing the old pitch.
    Silence();
  }
  EXPECT_GE(low, 0.9f);
  EXPECT_LE(high, 1.1f);
  // With evenly spread draws, the chance that 300 of them all miss the lowest tenth of the range
  // is 0.9 to the power 300, far too small to make the test flaky.
  EXPECT_LT(low, 0.92f) << "the whole range is used";
  EXPECT_GT(high, 1.08f) << "the whole range is used";

  // Source 0 last carried a random pitch from a hit, so this also shows that a reused source has
  // its pitch set back.
  for (int i = 0; i < 20; ++i) {
    controller.PlaySoundEffect(Effect::ButtonClick);
    EXPECT_EQ(controller.SoundEffectSource(0)->Pitch(), 1.0f);
    Silence();
  }
}

TEST_F(AudioControllerTest, VolumeSettingsGoThroughThePowerCurve) {
  struct Case {
    float setting;
    float applied;
  };
  // The middle values fit a power of about 2.72: 0.5 becomes 0.152 and 0.75 becomes 0.4575.
  // Settings outside 0 to 1 are clamped, and NaN, which fails ordinary range comparisons, has to
  // come out as silence.
  for (const Case c :
       {Case{0.75f, 0.4575f}, Case{0.5f, 0.1520f}, Case{0.0f, 0.0f}, Case{1.0f, 1.0f},
        Case{-0.5f, 0.0f}, Case{3.0f, 1.0f}, Case{std::numeric_limits<float>::quiet_NaN(), 0.0f}}) {
    EXPECT_NEAR(AudioController::VolumeCurve(c.setting), c.applied, 1e-4f) << c.setting;
  }

  AudioController& controller = MakeController();
  controller.SetBackgroundMusicVolume(0.75f);
  controller.SetSoundEffectsVolume(0.5f);
  // The second track is read although the first is the one playing: the music volume also reaches
  // idle sources.
  EXPECT_NEAR(controller.BackgroundMusicSource(Music::BackgroundMusic2)->Volume(), 0.4575f, 1e-4f);
  EXPECT_NEAR(audio.ListenerVolume(), 0.152f, 1e-3f);
  EXPECT_TRUE(controller.BackgroundMusicSource(Music::BackgroundMusic1)->IgnoreListenerVolume())
      << "the effects volume never touches music";
}

TEST_F(AudioControllerTest, StopAudioMutesAndNormalValueRestoresThePlayersSettings) {
  // Saved before the controller exists. With sliders the two volumes count and the disabled
  // effects switch is ignored, hence 0.4575 for effects below.
  save.SaveGameData().BackgroundMusicVolume = 0.5f;
  save.SaveGameData().SoundEffectsVolume = 0.75f;
  save.SaveGameData().SoundEffectsEnabled = false;
  AudioController& sliders = MakeController();
  sliders.StopAudio();
  EXPECT_EQ(sliders.BackgroundMusicSource(Music::BackgroundMusic1)->Volume(), 0.0f);
  EXPECT_EQ(audio.ListenerVolume(), 0.0f);
  sliders.SetAudioToNormalValue();
  EXPECT_NEAR(sliders.BackgroundMusicSource(Music::BackgroundMusic1)->Volume(), 0.152f, 1e-3f);
  EXPECT_NEAR(audio.ListenerVolume(), 0.4575f, 1e-4f);

  // The first controller must be gone before the next is made, or the new one would remove itself
  // as a duplicate.
  engine.Destroy(sliders.Object());
  runner.Step();
  AudioController& switches = MakeController({.onOffOptions = true});
  switches.StopAudio();
  switches.SetAudioToNormalValue();
  // With on/off options the saved 0.5 and 0.75 are ignored: enabled music plays at full volume and
  // disabled effects at zero.
  EXPECT_EQ(switches.BackgroundMusicSource(Music::BackgroundMusic1)->Volume(), 1.0f);
  EXPECT_EQ(audio.ListenerVolume(), 0.0f);
}

TEST_F(AudioControllerTest, PlaylistPlaysTheTracksInTurnWithoutGaps) {
  AudioController& controller = MakeController();
  // MakeController has already let a track run for a frame; restarting gives the first track its
  // full length.
  controller.StopAllBackgroundMusic();
  controller.PlayBackgroundMusic(controller.FirstBackgroundMusicToPlay());
  std::vector<int> order{controller.PlayingBackgroundMusicIndex()};
  int silentFrames = 0;
  int longestGap = 0;
  for (int frame = 0; frame < 120; ++frame) {  // 2 s: 0.5 + 0.3 + 0.5 + 0.3 and on
    runner.Step();
    // Records changes of track, not frames, so order reads as the sequence played.
    if (controller.PlayingBackgroundMusicIndex() != order.back()) {
      order.push_back(controller.PlayingBackgroundMusicIndex());
    }
    silentFrames = controller.IsBackgroundMusicPlaying() ? 0 : silentFrames + 1;
    longestGap = std::max(longestGap, silentFrames);
  }
  ASSERT_GE(order.size(), 4u);
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{0, 1, 0, 1}));
  // A track that ends in the Late stage can be followed on the next frame at the earliest, so one
  // silent frame is allowed.
  EXPECT_LE(longestGap, 1);

  controller.PlayBackgroundMusicAndStopOthers(Music::BackgroundMusic2);
  EXPECT_TRUE(controller.BackgroundMusicSource(Music::BackgroundMusic2)->IsPlaying());
  EXPECT_FALSE(controller.BackgroundMusicSource(Music::BackgroundMusic1)->IsPlaying());
  controller.StopBackgroundMusic(Music::BackgroundMusic2);
  // Nothing plays now, yet the index reads 0, as it does for the first track;
  // IsBackgroundMusicPlaying is what tells the two apart.
  EXPECT_EQ(controller.PlayingBackgroundMusicIndex(), 0);
}

TEST_F(AudioControllerTest, ClipNamesAreResolvedAndAMissingOneStaysSilentWithAWarning) {
  // The entry is changed before the controller is made, because the clip names are looked up as it
  // starts.
  assets.AudioAsset().SoundEffectDictionary[Effect::ButtonClick].AudioClip = {"Nope", 0};
  std::vector<std::string> warnings;
  const auto id = LogStream::Shared().Subscribe([&](const LogMessage& m) {
    if (m.kind == LogKind::Warning) warnings.emplace_back(m.text);
  });
  AudioController& controller = MakeController();
  LogStream::Shared().Unsubscribe(id);
  // Comparing the whole list also proves that the other names resolved without a warning.
  EXPECT_EQ(warnings, std::vector<std::string>{
                          "AudioController: no sound clip named 'Nope'; it stays silent."});
  const int before = backend.StartedCount();
  controller.PlaySoundEffect(Effect::ButtonClick);
  EXPECT_EQ(backend.StartedCount(), before);
  controller.PlaySoundEffect(Effect::ZombieHit);
  EXPECT_EQ(backend.StartedCount(), before + 1);
}

TEST(AudioControllerSettings, SceneValuesComeFromTheSettings) {
  Settings settings;
  ASSERT_TRUE(settings.MergeJsonText(R"({"audioController": {"waitTimeSinceSceneLoad": 0.05,
      "firstBackgroundMusicToPlay": "BackgroundMusic2", "onOffOptions": true}})",
                                     "test"));
  const AudioController::Config config = AudioController::ConfigFromSettings(settings);
  EXPECT_FLOAT_EQ(config.waitTimeSinceSceneLoad, 0.05f);
  EXPECT_EQ(config.firstBackgroundMusicToPlay, Music::BackgroundMusic2);
  EXPECT_TRUE(config.onOffOptions);
  // The defaults differ from the merged values in all three fields, so a key that was not read
  // would show above.
  const AudioController::Config defaults = AudioController::ConfigFromSettings(Settings{});
  EXPECT_FLOAT_EQ(defaults.waitTimeSinceSceneLoad, 0.01f);
  EXPECT_EQ(defaults.firstBackgroundMusicToPlay, Music::BackgroundMusic1);
  EXPECT_FALSE(defaults.onOffOptions);
}

TEST_F(AudioControllerTest, DuplicateControllerRemovesItselfAndMakesNoSources) {
  AudioController& first = MakeController();
  // No step may follow before the checks: the duplicate is marked destroyed but its object must
  // still be there to be read.
  AudioController& second = engine.CreateObject("Audio2").AddComponent<AudioController>(audio);
  EXPECT_EQ(AudioController::Instance, &first);
  EXPECT_TRUE(second.Object().IsDestroyed());
  EXPECT_EQ(second.BackgroundMusicSource(Music::BackgroundMusic1), nullptr);
}

}  // namespace
}  // namespace hs::test
