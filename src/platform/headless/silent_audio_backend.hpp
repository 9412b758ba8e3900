#pragma once
// An audio backend with no device: voices "play" on the clock given to Advance, so a voice
// ends when its clip's length divided by its pitch has elapsed. Used headless and whenever no
// sound device opens.

#include <cstdint>
#include <vector>

#include "host/services/audio_backend.hpp"

namespace hs {

class SilentAudioBackend final : public IAudioBackend {
 public:
  static constexpr int kMaxVoices = 64;  // as many as the device backend offers

  void LoadClip(AudioClipId id, const AudioClip& clip) override;
  // A declared clip plays for its length like a loaded one.
  void DeclareClip(AudioClipId id, std::string_view name, float seconds) override;
  bool NeedsSamples() const override { return false; }
  VoiceId Start(AudioClipId id, const VoiceParams& params) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetPaused(bool paused) override { _paused = paused; }
  void Advance(float realSeconds) override;

  // The parameters a playing voice was last given (for tests); null when it is not playing.
  const VoiceParams* ParamsOf(VoiceId voice) const;

 private:
  struct Voice {
    std::uint16_t generation = 0;
    bool playing = false;
    float remaining = 0.0f;  // clip seconds left to play
    float length = 0.0f;     // clip seconds
    VoiceParams params;
  };

  const Voice* Find(VoiceId voice) const;
  Voice* Find(VoiceId voice);

  std::vector<float> _clipLengths;  // seconds, by clip id
  std::vector<Voice> _voices;
  bool _paused = false;
};

}  // namespace hs
