#pragma once
// The silent audio backend, noting the clip of every voice started, in order: for tests that
// count sounds (a growl, a button click) without a device. Everything else is the silent
// backend's, so voices end on the clock given to Advance. A test that watches another call
// overrides it and passes on to the silent backend.

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/services/audio_backend.hpp"
#include "platform/headless/silent_audio_backend.hpp"

namespace hs::testing {

class RecordingAudioBackend : public IAudioBackend {
 public:
  void LoadClip(AudioClipId id, const AudioClip& clip) override { _silent.LoadClip(id, clip); }
  void DeclareClip(AudioClipId id, std::string_view name, float seconds) override {
    _silent.DeclareClip(id, name, seconds);
  }
  bool NeedsSamples() const override { return _silent.NeedsSamples(); }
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

 protected:
  SilentAudioBackend _silent;
};

}  // namespace hs::testing
