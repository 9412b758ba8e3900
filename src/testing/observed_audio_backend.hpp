#pragma once
// An audio backend that forwards to another one and reports every voice started (a sound
// effect or a music track) by its clip's name: the trace's "sound" events come from here, below
// the audio controller, so every way a sound is played is seen.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/services/audio_backend.hpp"

namespace hs {

class ObservedAudioBackend final : public IAudioBackend {
 public:
  // Called after each Start with the clip's name and whether a voice was free to play it.
  using StartObserver = std::function<void(std::string_view clip, bool started)>;

  explicit ObservedAudioBackend(IAudioBackend& inner) : _inner(inner) {}
  void SetStartObserver(StartObserver observer) { _observer = std::move(observer); }

  void LoadClip(AudioClipId id, const AudioClip& clip) override;
  void DeclareClip(AudioClipId id, std::string_view name, float seconds) override;
  bool NeedsSamples() const override { return _inner.NeedsSamples(); }
  VoiceId Start(AudioClipId id, const VoiceParams& params) override;
  void Update(VoiceId voice, const VoiceParams& params) override { _inner.Update(voice, params); }
  void Stop(VoiceId voice) override { _inner.Stop(voice); }
  bool IsPlaying(VoiceId voice) const override { return _inner.IsPlaying(voice); }
  void SetPaused(bool paused) override { _inner.SetPaused(paused); }
  void Advance(float realSeconds) override { _inner.Advance(realSeconds); }

 private:
  IAudioBackend& _inner;
  StartObserver _observer;
  void Name(AudioClipId id, std::string_view name);

  std::vector<std::string> _names;  // by clip id
};

}  // namespace hs
