/*
 * Drives the audio mixer over a silent backend, so playback is judged by the clock and by voice
 * parameters instead of by sound. Time moves only when a test calls Update, which makes every end
 * of a clip exact arithmetic. Sources get their clips from the fixture, and gains are read back
 * from the backend by voice id.
 */
#include <gtest/gtest.h>

#include "host/audio/audio.hpp"
#include "host/services/voice_slots.hpp"
#include "platform/headless/silent_audio_backend.hpp"

namespace hs {
namespace {

// At 1000 samples a second the sample count equals the length in milliseconds, so 0.5 s gives 500
// samples.
AudioClip Tone(const char* name, float seconds) {
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = 1000;
  clip.samples.assign(static_cast<std::size_t>(seconds * 1000.0f), 0.25f);
  return clip;
}

class AudioTest : public ::testing::Test {
 protected:
  // Declaration order matters here: audio takes a reference to the backend, and the two clip ids
  // come from calls on audio.
  SilentAudioBackend backend;
  Audio audio{backend};
  AudioClipId second = audio.AddClip(Tone("second", 1.0f));
  AudioClipId half = audio.AddClip(Tone("half", 0.5f));
};

TEST_F(AudioTest, IsPlayingTurnsFalseWhenTheClipLengthOverPitchHasElapsed) {
  AudioSource& source = audio.CreateSource();
  source.SetClip(second);
  source.SetPitch(2.0f);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // At pitch 2 the one-second clip lasts 0.5 s: still on at 0.45 s, over at 0.55 s.
  audio.Update(0.45f);
  EXPECT_TRUE(source.IsPlaying());
  audio.Update(0.1f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LoopingKeepsPlayingUntilStoppedAndPauseHoldsTheClock) {
  AudioSource& source = audio.CreateSource();
  source.SetClip(half);
  source.SetLoop(true);
  source.Play();
  audio.Update(3.7f);
  EXPECT_TRUE(source.IsPlaying());
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(false);
  source.Play();
  audio.SetPaused(true);
  audio.Update(10.0f);
  EXPECT_TRUE(source.IsPlaying());
  audio.SetPaused(false);
  // The 10 s spent paused did not count, so it takes these 0.6 s to outlast the 0.5 s clip.
  audio.Update(0.6f);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, OneShotsOverlapOnOneSourceAndStopEndsThemAll) {
  AudioSource& source = audio.CreateSource();
  // The first shot ends at 1.0 s; the second starts at 0.4 s and ends at 0.9 s. The checks fall at
  // 0.95 s and 1.05 s, either side of the first one's end.
  source.PlayOneShot(second);
  audio.Update(0.4f);
  source.PlayOneShot(half);  // the first keeps sounding
  audio.Update(0.55f);       // the second has ended, the first has not
  EXPECT_TRUE(source.IsPlaying());
  audio.Update(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.PlayOneShot(second);
  source.PlayOneShot(second);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ListenerVolumeScalesOnlySourcesThatDoNotIgnoreItAlsoWhilePlaying) {
  AudioSource& effect = audio.CreateSource();
  AudioSource& music = audio.CreateSource();
  music.SetIgnoreListenerVolume(true);
  effect.SetClip(second);
  music.SetClip(second);
  effect.SetVolume(0.8f);
  music.SetVolume(0.5f);
  effect.Play();  // slot 0
  music.Play();   // slot 1
  // Set after both voices started, so the new volume has to reach running voices: 0.8 * 0.25 = 0.2
  // for the effect, while the music stays at 0.5.
  audio.SetListenerVolume(0.25f);
  const VoiceParams* effectVoice = backend.ParamsOf(VoiceSlots::Make(0, 1));
  const VoiceParams* musicVoice = backend.ParamsOf(VoiceSlots::Make(1, 1));
  ASSERT_NE(effectVoice, nullptr);
  ASSERT_NE(musicVoice, nullptr);
  EXPECT_FLOAT_EQ(effectVoice->gain, 0.2f);
  EXPECT_FLOAT_EQ(musicVoice->gain, 0.5f);
  music.SetIgnoreListenerVolume(false);
  // The pointer from before is read again without a new lookup, so it must show the voice's
  // current gain: 0.5 * 0.25 = 0.125.
  EXPECT_FLOAT_EQ(musicVoice->gain, 0.125f);
}

TEST_F(AudioTest, ClipsAreFoundByNameAndReplacingKeepsTheId) {
  EXPECT_EQ(audio.FindClip("half"), half);
  EXPECT_EQ(audio.AddClip(Tone("half", 2.0f)), half);
  EXPECT_FLOAT_EQ(audio.ClipLength(half), 2.0f);
  EXPECT_EQ(audio.FindClip("none"), kNoAudioClip);
  AudioSource& source = audio.CreateSource();
  source.Play();  // no clip set
  source.PlayOneShot(kNoAudioClip);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, VoicesEndedInTheBackendAreNotConfusedWithLaterOnesInTheSameSlot) {
  AudioSource& a = audio.CreateSource();
  AudioSource& b = audio.CreateSource();
  a.SetClip(half);
  b.SetClip(second);
  a.Play();
  audio.Update(0.6f);  // a ended; its slot is free
  b.Play();            // reuses the slot
  EXPECT_FALSE(a.IsPlaying());
  EXPECT_TRUE(b.IsPlaying());
  a.Stop();  // must not stop b
  EXPECT_TRUE(b.IsPlaying());
}

}  // namespace
}  // namespace hs
