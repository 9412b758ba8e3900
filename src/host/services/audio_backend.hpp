#pragma once
// What the audio model needs of a sound device. A backend plays "voices": one clip started with
// a gain and a pitch, possibly looping. The model owns every decision (volumes, the listener,
// one-shots); the backend only plays, so a silent backend and a real device behave alike.

#include <cstdint>
#include <string_view>

#include "host/services/audio_clip.hpp"

namespace hs {

using AudioClipId = std::int32_t;
inline constexpr AudioClipId kNoAudioClip = -1;

// Names one started voice. A backend encodes a slot and a generation, so the id of a voice that
// has ended never names a later voice in the same slot.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

struct VoiceParams {
  float gain = 1.0f;   // final linear gain, listener volume already applied
  float pitch = 1.0f;  // playback rate: 2 plays an octave higher and twice as fast
  bool loop = false;
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  // Makes `clip` playable as `id` (ids are dense from 0); replaces an earlier clip of that id.
  virtual void LoadClip(AudioClipId id, const AudioClip& clip) = 0;
  // Names clip `id` and gives its length before (or instead of) its samples: replaces an earlier
  // clip of that id with one that is `seconds` long and, until LoadClip brings the samples,
  // has none to play (Start gives kNoVoice) unless the backend plays none anyway.
  virtual void DeclareClip(AudioClipId id, std::string_view name, float seconds) = 0;
  // False for a backend that plays no samples, only keeps their time (no device): the model
  // then never has samples made for it.
  virtual bool NeedsSamples() const = 0;
  // Starts a clip from its beginning. kNoVoice when the backend has no free voice.
  virtual VoiceId Start(AudioClipId id, const VoiceParams& params) = 0;
  // Changes a playing voice; ignored for ended voices.
  virtual void Update(VoiceId voice, const VoiceParams& params) = 0;
  virtual void Stop(VoiceId voice) = 0;
  // False once the clip has played to its end (never, while looping), after Stop, or for an id
  // that never played.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  // Pauses or resumes every voice (application in the background).
  virtual void SetPaused(bool paused) = 0;
  // Real seconds since the last call; a backend without a device plays its voices on this clock.
  virtual void Advance(float realSeconds) = 0;
};

}  // namespace hs
