// Synthesised sounds declared at once and rendered only where samples are played: their lengths
// are known before any sample is made, a backend that plays no samples never gets any rendered,
// and one that does gets every clip once, before its first voice starts.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "host/audio/audio.hpp"
#include "host/audio/sound_synth.hpp"
#include "platform/headless/silent_audio_backend.hpp"
#include "support/recording_audio_backend.hpp"
#include "support/temp_folder.hpp"

namespace hs {
namespace {

constexpr const char* kBeep = R"(
length = 0.05
[voice]
wave = square
freq = 880
)";

constexpr const char* kTune = R"(
tempo = 240
[instrument lead]
wave = saw
freq = 220
[track melody]
instrument = lead
repeat = 2
notes = C4 E4 . G4 | - x C5 .
)";

// A folder with one effect and one song.
class SoundFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream(folder.Path() + "/Beep.sfx") << kBeep;
    std::ofstream(folder.Path() + "/Tune.song") << kTune;
    read = SoundSynth::ReadFolder(folder.Path());
    ASSERT_TRUE(read.errors.empty());
    ASSERT_EQ(read.recipes.size(), 2u);
  }

  testing::TempFolder folder;
  SynthRecipes read;
};

TEST_F(SoundFolder, ARecipeKnowsItsLengthAndRendersTheSamplesOfItsText) {
  const SynthResult beep = SoundSynth::RenderEffect(kBeep, "Beep", "Beep.sfx");
  const SynthResult tune = SoundSynth::RenderSong(kTune, "Tune", "Tune.song");
  ASSERT_TRUE(beep.clip && tune.clip);
  const AudioClip* expected[] = {&*beep.clip, &*tune.clip};
  for (std::size_t i = 0; i < 2; ++i) {
    const SynthRecipe& recipe = read.recipes[i];
    const AudioClip rendered = SoundSynth::Render(recipe);
    EXPECT_EQ(recipe.clipName, expected[i]->name);
    EXPECT_EQ(recipe.sampleCount, rendered.samples.size());
    EXPECT_FLOAT_EQ(recipe.Length(), expected[i]->Length());
    EXPECT_EQ(rendered.samples, expected[i]->samples) << recipe.clipName;
  }
}

TEST_F(SoundFolder, ABackendThatPlaysNoSamplesNeverHasASoundRendered) {
  SilentAudioBackend silent;
  Audio audio(silent);
  audio.AddSounds(read.recipes);
  const AudioClipId tune = audio.FindClip("Tune");
  ASSERT_NE(tune, kNoAudioClip);
  EXPECT_FLOAT_EQ(audio.ClipLength(tune), read.recipes[1].Length());
  AudioSource& source = audio.CreateSource();
  source.SetClip(tune);
  source.Play();
  source.PlayOneShot(audio.FindClip("Beep"));
  for (int frame = 0; frame < 30; ++frame) audio.Update(1.0f / 60.0f);
  // It plays for the clip's length, on the clock, as a rendered clip would.
  EXPECT_TRUE(source.IsPlaying());
  audio.Update(audio.ClipLength(tune));
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(audio.SoundsRendered(), 0);
}

// Plays only clips it was given samples for, and remembers what happened in which order.
class SampleBackend final : public testing::RecordingAudioBackend {
 public:
  void LoadClip(AudioClipId id, const AudioClip& clip) override {
    log.push_back("load " + clip.name);
    samples[id] = clip.samples;
    _silent.LoadClip(id, clip);
  }
  void DeclareClip(AudioClipId id, std::string_view name, float seconds) override {
    names[id] = std::string(name);
    samples.erase(id);
    _silent.DeclareClip(id, name, seconds);
  }
  bool NeedsSamples() const override { return true; }
  VoiceId Start(AudioClipId id, const VoiceParams& params) override {
    if (samples.count(id) == 0 || samples[id].empty()) return kNoVoice;
    log.push_back("start " + names[id]);
    return _silent.Start(id, params);
  }

  std::map<AudioClipId, std::string> names;
  std::map<AudioClipId, std::vector<float>> samples;
  std::vector<std::string> log;
};

TEST_F(SoundFolder, ASoundStartedBeforeItIsRenderedPlaysAndEverySoundLoadsOnce) {
  SampleBackend device;
  {
    Audio audio(device);
    audio.AddSounds(read.recipes);
    AudioSource& source = audio.CreateSource();
    source.SetClip(audio.FindClip("Tune"));
    source.Play();  // at once: the worker may not have got to it yet
    EXPECT_TRUE(source.IsPlaying());
    ASSERT_GE(device.log.size(), 2u);
    EXPECT_EQ(device.log.back(), "start Tune");
    EXPECT_EQ(device.log[device.log.size() - 2], "load Tune");
    EXPECT_EQ(device.samples[audio.FindClip("Tune")], SoundSynth::Render(read.recipes[1]).samples);

    // The worker hands over the rest as it finishes; give it a generous while.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (audio.SoundsRendered() < 2 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    audio.Update(0.0f);
    EXPECT_EQ(audio.SoundsRendered(), 2);
  }
  std::map<std::string, int> loads;
  for (const std::string& line : device.log) loads[line] += line.rfind("load ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(loads["load Beep"], 1);
  EXPECT_EQ(loads["load Tune"], 1);
}

}  // namespace
}  // namespace hs
