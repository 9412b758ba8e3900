#pragma once
// The silent audio backend, noting the clip of every voice started, in order: for tests that
// count sounds (a growl, a button click) without a device. Everything else is the silent
// backend's, so voices end on the clock given to Advance.

#include <algorithm>
#include <vector>

#include "host/services/audio_backend.hpp"
#include "platform/headless/silent_audio_backend.hpp"

namespace hs::testing {

class RecordingAudioBackend final : public IAudioBackend {
 public:
  void LoadClip(AudioClipId id, const AudioClip& clip) override { _silent.LoadClip(id, clip); }
  VoiceId Start(AudioClipId id, const VoiceParams& params) override {
    started.push_back(id);
    return _silent.Start(id, params);
  }
  void Update(VoiceId voice, const VoiceParams& params) override { _silent.Update(voice, params); }
  void Stop(VoiceId voice) override { _silent.Stop(voice); }
  bool IsPlaying(VoiceId voice) const override { return _silent.IsPlaying(voice); }
  void SetPaused(bool paused) override { _silent.SetPaused(paused); }
  void Advance(float realSeconds) override { _silent.Advance(realSeconds); }

  int StartedCount() const { return static_cast<int>(started.size()); }
  int StartedCount(AudioClipId clip) const {
    return static_cast<int>(std::count(started.begin(), started.end(), clip));
  }

  std::vector<AudioClipId> started;  // a test may clear it

 private:
  SilentAudioBackend _silent;
};

}  // namespace hs::testing
