/*
 * Plays generated sine clips through Audio on top of the OpenAL backend and judges the result from
 * the samples that come out. A test configures a source, starts it and then pulls a stretch of
 * samples from the loopback device, which is also what moves playback forward. The pulled samples
 * are reduced to a frequency or an RMS level, or the source is asked whether it still plays.
 * Lengths of the renders therefore act as the clock, and their order within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "host/audio/audio.hpp"
#include "platform/sdl/openal_audio_backend.hpp"

namespace hs {
namespace {

constexpr int kRate = 44100;

// The sample count is cut to a whole number: 0.1 s gives 4410 samples. At 441 Hz one period is
// exactly 100 samples.
AudioClip Sine(const char* name, float hz, float seconds, float amplitude = 0.5f) {
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = kRate;
  const int n = static_cast<int>(seconds * kRate);
  clip.samples.resize(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    clip.samples[static_cast<std::size_t>(i)] =
        amplitude * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / kRate);
  }
  return clip;
}

// Mixes on the loopback device, which renders as fast as asked with no sound card.
class OpenAlLoopbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    backend = OpenAlAudioBackend::OpenLoopback(kRate, &error);
    ASSERT_NE(backend, nullptr) << error;
    audio = std::make_unique<Audio>(*backend);
    tone = audio->AddClip(Sine("tone", 441.0f, 1.0f));
    blip = audio->AddClip(Sine("blip", 441.0f, 0.1f));
  }
  // Audio was built on a reference to the backend, so it has to go first.
  void TearDown() override {
    audio.reset();
    backend.reset();
  }

  std::vector<float> Render(float seconds) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    backend->RenderLoopback(out.data(), static_cast<int>(out.size()));
    return out;
  }
  // Frequency from upward zero crossings, skipping the first 10 ms.
  static float Frequency(const std::vector<float>& s) {
    int crossings = 0;
    const std::size_t skip = kRate / 100;
    // A 0.25 s render has 11025 samples, 10584 after the skip. One crossing more or less shifts
    // the result by about 4.2 Hz, well within the 2% the pitch test allows at 441 Hz (8.8 Hz).
    for (std::size_t i = skip + 1; i < s.size(); ++i) crossings += s[i - 1] < 0.0f && s[i] >= 0.0f;
    return static_cast<float>(crossings) * kRate / static_cast<float>(s.size() - skip);
  }
  static float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (const float v : s) sum += static_cast<double>(v) * v;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
  }
  float RmsOf(AudioSource& source) {
    source.Play();
    const float rms = Rms(Render(0.2f));
    // Stopping keeps this source out of the next measurement, so each level belongs to one source
    // alone.
    source.Stop();
    return rms;
  }

  std::unique_ptr<OpenAlAudioBackend> backend;
  std::unique_ptr<Audio> audio;
  AudioClipId tone = kNoAudioClip;
  AudioClipId blip = kNoAudioClip;
};

TEST_F(OpenAlLoopbackTest, PitchTwoDoublesTheFrequency) {
  AudioSource& source = audio->CreateSource();
  source.SetClip(tone);
  source.Play();
  EXPECT_NEAR(Frequency(Render(0.25f)), 441.0f, 441.0f * 0.02f);
  source.SetPitch(2.0f);
  source.Play();
  EXPECT_NEAR(Frequency(Render(0.25f)), 882.0f, 882.0f * 0.02f);
}

TEST_F(OpenAlLoopbackTest, VolumeHalfHalvesTheAmplitude) {
  AudioSource& source = audio->CreateSource();
  source.SetClip(tone);
  const float full = RmsOf(source);
  // Rules out near silence, which would make the ratio below meaningless.
  EXPECT_GT(full, 0.1f);
  source.SetVolume(0.5f);
  EXPECT_NEAR(RmsOf(source) / full, 0.5f, 0.01f);
}

TEST_F(OpenAlLoopbackTest, ListenerVolumeScalesOnlySourcesThatDoNotIgnoreIt) {
  AudioSource& effect = audio->CreateSource();
  AudioSource& music = audio->CreateSource();
  effect.SetClip(tone);
  music.SetClip(tone);
  music.SetIgnoreListenerVolume(true);
  const float full = RmsOf(effect);
  audio->SetListenerVolume(0.5f);
  EXPECT_NEAR(RmsOf(effect) / full, 0.5f, 0.01f);
  EXPECT_NEAR(RmsOf(music) / full, 1.0f, 0.01f);
}

TEST_F(OpenAlLoopbackTest, IsPlayingTurnsFalseAtTheClipEnd) {
  AudioSource& source = audio->CreateSource();
  source.SetClip(blip);  // 0.1 s
  source.Play();
  Render(0.05f);
  EXPECT_TRUE(source.IsPlaying());
  // 0.05 s + 0.07 s = 0.12 s, past the clip's 0.1 s.
  Render(0.07f);
  EXPECT_FALSE(source.IsPlaying());

  source.SetPitch(2.0f);  // now 0.05 s long
  source.Play();
  Render(0.03f);
  EXPECT_TRUE(source.IsPlaying());
  Render(0.03f);
  EXPECT_FALSE(source.IsPlaying());

  // Pitch is still 2, so both one-shots should also be over within 0.06 s.
  source.PlayOneShot(blip);
  source.PlayOneShot(blip);
  Render(0.03f);
  EXPECT_TRUE(source.IsPlaying());
  Render(0.03f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(OpenAlLoopbackTest, PausingHoldsVoicesAndResumingContinuesThem) {
  AudioSource& source = audio->CreateSource();
  source.SetClip(blip);
  source.Play();
  Render(0.05f);
  audio->SetPaused(true);
  // The paused stretch is twice the clip's length, so a voice that kept advancing would have
  // ended. After resuming, the clip stands at 0.08 s, then would pass its end at 0.13 s.
  EXPECT_LT(Rms(Render(0.2f)), 1e-4f);
  EXPECT_TRUE(source.IsPlaying());
  audio->SetPaused(false);
  Render(0.03f);
  EXPECT_TRUE(source.IsPlaying());
  Render(0.05f);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace hs
