// The shipped audio tables over the synthesised clips: every name resolves, every effect plays.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/audio_controller.hpp"
#include "host/audio/audio.hpp"
#include "host/services/log_stream.hpp"
#include "host/audio/sound_synth.hpp"
#include "host/core/headless_runner.hpp"
#include "platform/headless/memory_storage.hpp"
#include "platform/headless/silent_audio_backend.hpp"
#include "platform/posix/openssl_crypto.hpp"
#include "progression/asset_catalogue.hpp"
#include "progression/asset_controller.hpp"
#include "progression/save_game_controller.hpp"

namespace hs::test {
namespace {

// Builds the controller on the real tables and collects log messages above plain Log, so a name
// without a clip fails the test even if playback looks fine.
TEST(ShippedAudio, EveryEffectAndTrackOfTheTablesPlaysAtTheSavedVolumes) {
  SilentAudioBackend backend;
  Audio audio(backend);
  const SynthFolder clips = SoundSynth::LoadFolder(std::string(HS_SOURCE_DIR) + "/assets/audio");
  // Adds one failure per broken clip and goes on, so a single run lists them together.
  for (const std::string& e : clips.errors) ADD_FAILURE() << e;
  for (const AudioClip& clip : clips.clips) audio.AddClip(clip);
  auto catalogue = AssetCatalogue::LoadFolder(std::string(HS_SOURCE_DIR) + "/assets/data");
  // Stops here on failure, since the value is moved out of the result further down.
  ASSERT_TRUE(catalogue) << catalogue.Message();

  std::vector<std::string> problems;
  const auto id = LogStream::Shared().Subscribe([&](const LogMessage& m) {
    if (m.kind != LogKind::Log) problems.emplace_back(m.text);
  });
  MemoryStorage storage;
  OpenSslCrypto crypto;
  {
    // The inner scope ends the engine before the unsubscribe, so problems logged during teardown
    // are collected too.
    HeadlessRunner runner;
    Engine& engine = runner.GetEngine();
    engine.CreateObject("Save").AddComponent<SaveGameController>(storage, crypto, "1.0.0");
    engine.CreateObject("Assets").AddComponent<AssetController>(std::move(catalogue).Value());
    AudioController& controller = engine.CreateObject("Audio").AddComponent<AudioController>(audio);
    runner.Step();
    controller.SetAudioToNormalValue();
    controller.StopAllBackgroundMusic();
    controller.PlayBackgroundMusic(controller.FirstBackgroundMusicToPlay());
    EXPECT_TRUE(controller.IsBackgroundMusicPlaying());
    // A fresh save yields 0.4575, which is a setting of 0.75 after the volume curve.
    EXPECT_NEAR(
        controller.BackgroundMusicSource(AudioController::BackgroundMusicType::BackgroundMusic1)
            ->Volume(),
        0.4575f, 1e-4f);
    EXPECT_NEAR(audio.ListenerVolume(), 0.4575f, 1e-4f);
    // No frame runs inside the loop, so earlier effects keep their sources and effect e lands on
    // source e. This needs the number of effects to stay within the controller's source limit.
    for (int e = 0; e < kSoundEffectCount; ++e) {
      controller.PlaySoundEffect(static_cast<AudioController::SoundEffectType>(e));
      ASSERT_EQ(controller.SoundEffectSourceCount(), e + 1);
      EXPECT_TRUE(controller.SoundEffectSource(e)->IsPlaying())
          << SoundEffectTypeName(static_cast<SoundEffectType>(e));
    }
  }
  LogStream::Shared().Unsubscribe(id);
  EXPECT_EQ(problems, std::vector<std::string>{});
}

}  // namespace
}  // namespace hs::test
