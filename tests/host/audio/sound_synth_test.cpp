/*
 * Renders sound descriptions written as text and checks the samples that come out, or the error
 * messages when the text is wrong. Effects and songs go through separate render calls, but both
 * return a result holding an optional clip and a list of errors. Pitch is measured by counting
 * zero crossings and loudness by the largest sample, so the tests need no stored reference audio.
 * The last tests load whole folders, ending with the sounds in the source tree.
 */
#include "host/audio/sound_synth.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace hs {
namespace {

using ::testing::HasSubstr;

// Takes absolute values so that a negative swing counts as much as a positive one; an empty clip
// gives 0.
float Peak(const AudioClip& clip) {
  float peak = 0.0f;
  for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

// A plain sine rises through zero once a period, so the count over a window divided by its length
// in seconds is the frequency. Zero belongs to the upper side, so a sample exactly at zero is not
// counted twice. The window runs from the first index up to but not including the last, which must
// not exceed the size.
int RisingZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int count = 0;
  for (std::size_t i = from + 1; i < to; ++i) count += s[i - 1] < 0.0f && s[i] >= 0.0f;
  return count;
}

// Attack and release take 0.01 s each and sustain is full, so the middle of the clip is a steady
// tone whose crossings can be counted.
constexpr const char* kTone = R"(
length = 0.5
peak = 0.6
[voice]
wave = sine
freq = 441       # 441 Hz: exactly 100 samples a period
attack = 0.01
decay = 0
sustain = 1
release = 0.01
)";

TEST(SoundSynth, EffectHasItsLengthPitchAndPeak) {
  const SynthResult r = SoundSynth::RenderEffect(kTone, "Tone", "tone.sfx");
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  ASSERT_TRUE(r.clip.has_value());
  EXPECT_EQ(r.clip->name, "Tone");
  EXPECT_EQ(r.clip->sampleRate, 44100);
  EXPECT_EQ(r.clip->samples.size(), 22050u);
  EXPECT_NEAR(Peak(*r.clip), 0.6f, 1e-6f);
  // 0.1 s in the middle holds 44.1 periods.
  EXPECT_NEAR(RisingZeroCrossings(r.clip->samples, 8820, 13230), 44, 1);
}

TEST(SoundSynth, SweepGlidesThePitch) {
  // The added lines land in [voice], the last section of the text. The sweep of 12 is over after
  // 0.001 s, long before the window at 0.2 s, where 882 Hz gives 88.2 periods in 0.1 s.
  const std::string up = std::string(kTone) + "sweep = 12\nsweep_time = 0.001\n";
  const SynthResult r = SoundSynth::RenderEffect(up, "Up", "up.sfx");
  ASSERT_TRUE(r.clip.has_value());
  EXPECT_NEAR(RisingZeroCrossings(r.clip->samples, 8820, 13230), 88, 1);  // an octave up
}

TEST(SoundSynth, SameTextGivesTheSameSamplesAndTheSeedChangesNoise) {
  const std::string noise = "length = 0.2\nseed = 5\n[voice]\nwave = noise\nfilter = lowpass\ncutoff = 2000\n";
  const SynthResult a = SoundSynth::RenderEffect(noise, "N", "n.sfx");
  const SynthResult b = SoundSynth::RenderEffect(noise, "N", "n.sfx");
  std::string reseeded = noise;
  // Swaps one digit only, so any difference in the samples comes from the seed.
  reseeded.replace(reseeded.find("seed = 5"), 8, "seed = 6");
  const SynthResult c = SoundSynth::RenderEffect(reseeded, "N", "n.sfx");
  ASSERT_TRUE(a.clip && b.clip && c.clip);
  // Compares sample by sample with no tolerance: rendering has to be repeatable to the last bit.
  EXPECT_EQ(a.clip->samples, b.clip->samples);
  EXPECT_NE(a.clip->samples, c.clip->samples);
}

struct BadSound {
  const char* text;
  const char* message;  // expected in the first error
};

class SoundSynthBadEffect : public ::testing::TestWithParam<BadSound> {};

TEST_P(SoundSynthBadEffect, IsReportedWithFileAndLineAndGivesNoClip) {
  const SynthResult r = SoundSynth::RenderEffect(GetParam().text, "Bad", "bad.sfx");
  EXPECT_FALSE(r.clip.has_value());
  ASSERT_FALSE(r.errors.empty());
  EXPECT_THAT(r.errors.front(), HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundSynthBadEffect,
    ::testing::Values(
        BadSound{"length = 0.1\n[voice]\nwvae = sine\n", "bad.sfx:3: unknown key `wvae` in [voice]"},
        BadSound{"length = 0.1\n[voice]\nwave = organ\n", "bad.sfx:3: `wave` must be sine"},
        BadSound{"length = 0.1\n[voice]\nfreq = loud\n", "bad.sfx:3: `freq` must be a number"},
        BadSound{"length = 0.1\npeak = 1.5\n[voice]\n", "bad.sfx:2: `peak` must be a number from 0.05 to 0.95"},
        BadSound{"length = 60\n[voice]\n", "bad.sfx:1: `length` must be a number from 0.01 to 5"},
        BadSound{"[voice]\nwave = sine\n", "bad.sfx:1: the effect needs `length = seconds`"},
        BadSound{"length = 0.1\n", "the effect needs at least one [voice]"},
        BadSound{"length = 0.1\n[voice\n", "bad.sfx:2: section header must look like"},
        BadSound{"length = 0.1\n[track x]\n", "bad.sfx:2: unknown section [track]"},
        BadSound{"length 0.1\n[voice]\n", "bad.sfx:1: expected `key = value`"}));

// At tempo 120 a beat is 0.5 s, so half a beat is 0.25 s. The drums have 4 steps repeated 3 times,
// 12 in all, which outlasts the other track and sets the length at 3 s.
constexpr const char* kSong = R"(
tempo = 120
step = 0.5               # 0.25 s a step
[instrument lead]
wave = triangle
release = 0.05
[track a]
instrument = lead
notes = C4 . E4 - | G4 . . -
[track drums]
instrument = lead
repeat = 3
notes = x - x -
)";

TEST(SoundSynth, SongLastsAsLongAsItsLongestTrack) {
  const SynthResult r = SoundSynth::RenderSong(kSong, "Song", "song.song");
  ASSERT_TRUE(r.errors.empty()) << r.errors.front();
  ASSERT_TRUE(r.clip.has_value());
  EXPECT_EQ(r.clip->samples.size(), static_cast<std::size_t>(12 * 0.25 * 44100));  // drums: 12 steps
  // The text sets no peak, so 0.7 is the level the renderer brings a song to by itself.
  EXPECT_NEAR(Peak(*r.clip), 0.7f, 1e-6f);
}

TEST(SoundSynth, ReleaseTailsWrapToTheStartSoTheSongLoops) {
  const char* text = "tempo = 120\n[instrument pad]\nwave = sine\nrelease = 1\n"
                     "[track t]\ninstrument = pad\nnotes = - - - A4\n";
  const SynthResult r = SoundSynth::RenderSong(text, "Loop", "loop.song");
  ASSERT_TRUE(r.clip.has_value());
  // The only note is on the last step; its release sounds at the very start of the clip.
  float early = 0.0f;
  // Looks at the first 0.1 s, which would be silent if the release were cut off at the end of the
  // clip.
  for (std::size_t i = 0; i < 4410; ++i) early = std::max(early, std::fabs(r.clip->samples[i]));
  EXPECT_GT(early, 0.05f);
}

TEST(SoundSynth, BadSongsAreReported) {
  // The length case works out as follows: tempo 30 makes a beat 2 s, a step of 4 beats 8 s, and 2
  // notes repeated 64 times 1024 s, far over the limit of 180.
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"tempo = 120\n[track t]\ninstrument = piano\nnotes = C4\n", "song.song:3: no [instrument piano]"},
      {"tempo = 120\n[instrument p]\n[track t]\ninstrument = p\nnotes = C4 H2\n",
       "song.song:5: `H2` is not a note"},
      {"tempo = 120\n[instrument p]\n[track t]\nnotes = C4\n", "song.song:3: the track needs `instrument = NAME`"},
      {"[instrument p]\n[track t]\ninstrument = p\nnotes = C4\n", "the song needs `tempo"},
      {"tempo = 30\nstep = 4\n[instrument p]\n[track t]\ninstrument = p\nrepeat = 64\nnotes = C4 C4\n",
       "at most 180 seconds"},
      {"tempo = 120\n[instrument p]\nhold = 1\n[track t]\ninstrument = p\nnotes = C4\n",
       "song.song:3: unknown key `hold` in [instrument]"},
  };
  for (const auto& c : cases) {
    const SynthResult r = SoundSynth::RenderSong(c.text, "S", "song.song");
    EXPECT_FALSE(r.clip.has_value()) << c.text;
    // Stops here on an empty list, since the next line reads its first element.
    ASSERT_FALSE(r.errors.empty()) << c.text;
    EXPECT_THAT(r.errors.front(), HasSubstr(c.message));
  }
}

TEST(SoundSynth, MissingFolderIsOneError) {
  const SynthFolder folder = SoundSynth::LoadFolder("/nonexistent/audio");
  EXPECT_TRUE(folder.clips.empty());
  ASSERT_EQ(folder.errors.size(), 1u);
  EXPECT_THAT(folder.errors[0], HasSubstr("/nonexistent/audio"));
}

// The game looks its clips up by these names.
TEST(ShippedSounds, EveryEffectAndTrackRendersCleanly) {
  const SynthFolder folder = SoundSynth::LoadFolder(std::string(HS_SOURCE_DIR) + "/assets/audio");
  // Adds a failure for each error and carries on, so one run names every broken file.
  for (const std::string& e : folder.errors) ADD_FAILURE() << e;
  // Returns a pointer into folder.clips, valid as long as that vector is left alone, or null when
  // no clip has the name. The return type is spelled out because a pointer and nullptr would not
  // deduce to one type.
  const auto find = [&](std::string_view name) -> const AudioClip* {
    for (const AudioClip& clip : folder.clips) {
      if (clip.name == name) return &clip;
    }
    return nullptr;
  };
  // Effects must be short and clearly audible; the upper peak of 0.95 is also the highest the peak
  // key accepts.
  for (const char* name : {"ButtonClick", "MissionComplete", "MissionClaim", "EnemySwordSwipe",
                           "PlayerSwordSwipe", "ZombieGrowl", "BulletFire", "PlayerHit",
                           "ZombieHit"}) {
    const AudioClip* clip = find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->Length(), 0.03f) << name;
    EXPECT_LT(clip->Length(), 2.0f) << name;
    EXPECT_LE(Peak(*clip), 0.95f) << name;
    EXPECT_GT(Peak(*clip), 0.3f) << name;
  }
  for (const char* name : {"BackgroundMusic1", "BackgroundMusic2"}) {
    const AudioClip* clip = find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GE(clip->Length(), 20.0f) << name;
    EXPECT_LE(clip->Length(), 40.0f) << name;
    EXPECT_LE(Peak(*clip), 0.95f) << name;
  }
}

}  // namespace
}  // namespace hs
