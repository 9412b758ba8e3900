// The fixtures that test files share: the recording audio backend and the shipped art.

#include <gtest/gtest.h>

#include <vector>

#include "host/services/sprite.hpp"
#include "support/recording_audio_backend.hpp"
#include "support/shipped_sprites.hpp"

namespace hs::testing {
namespace {

// The length comes from the number of samples: seconds times the clip's default sample rate.
AudioClip Tone(float seconds) {
  AudioClip clip;
  clip.samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(clip.sampleRate)),
                      0.1f);
  return clip;
}

TEST(RecordingAudioBackend, NotesEveryClipStartedInOrderAndPlaysItSilently) {
  RecordingAudioBackend backend;
  backend.LoadClip(1, Tone(0.5f));
  backend.LoadClip(2, Tone(0.1f));
  // Clip 2 starts on both sides of clip 1, so the list must keep order as well as repeats.
  const VoiceId first = backend.Start(2, {});
  const VoiceId second = backend.Start(1, {});
  backend.Start(2, {});
  EXPECT_EQ(backend.started, (std::vector<AudioClipId>{2, 1, 2}));
  EXPECT_EQ(backend.StartedCount(), 3);
  EXPECT_EQ(backend.StartedCount(2), 2);
  // Voices run on the silent backend's clock.
  backend.Advance(0.2f);
  // After 0.2 s the 0.1 s clip has run out while the 0.5 s clip has 0.3 s left, so the Stop below
  // ends a voice that is still playing.
  EXPECT_FALSE(backend.IsPlaying(first));
  EXPECT_TRUE(backend.IsPlaying(second));
  backend.Stop(second);
  EXPECT_FALSE(backend.IsPlaying(second));
}

TEST(LoadShippedSprites, OneLoadPerProcessFillsTheSharedLibrary) {
  LoadShippedSprites();
  const SpriteLibrary& library = SpriteLibrary::Shared();
  for (const char* name : {"zombie_idle_0", "logo_badge", "water_0", "icon_coin"}) {
    EXPECT_NE(library.Find(name), kNoSprite) << name;
  }
  // The revision is read after the first load and compared after the second, so a changed library
  // would show up even if the names still resolved.
  const auto revision = library.Revision();
  LoadShippedSprites();
  EXPECT_EQ(library.Revision(), revision) << "a second call loads nothing again";
}

}  // namespace
}  // namespace hs::testing
