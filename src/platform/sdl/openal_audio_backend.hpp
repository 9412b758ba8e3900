#pragma once
// Audio through OpenAL Soft. Clips become buffers (32-bit float when the device takes it,
// 16-bit otherwise); voices are a fixed pool of sources made at open, so playing a sound never
// creates anything. Sources are non-spatial (relative to the listener, no distance model) and
// the listener gain stays 1: the audio model already folds the listener volume into each
// voice's gain, which is how sources that ignore it are kept out of it.
//
// Open() fails (returns null) when no device opens; the caller then plays through the silent
// backend. OpenLoopback() renders into memory on demand (ALC_SOFT_loopback), for tests.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/services/audio_backend.hpp"

namespace hs {

class OpenAlAudioBackend final : public IAudioBackend {
 public:
  static constexpr int kMaxVoices = 64;

  // The default output device; null (with `error` set) when there is none.
  static std::unique_ptr<OpenAlAudioBackend> Open(std::string* error = nullptr);
  // A loopback device producing mono float samples at `sampleRate`; null if unsupported.
  static std::unique_ptr<OpenAlAudioBackend> OpenLoopback(int sampleRate,
                                                          std::string* error = nullptr);
  ~OpenAlAudioBackend() override;
  OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
  OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

  void LoadClip(AudioClipId id, const AudioClip& clip) override;
  // Drops the clip's old buffer; it plays nothing until LoadClip.
  void DeclareClip(AudioClipId id, std::string_view name, float seconds) override;
  bool NeedsSamples() const override { return true; }
  VoiceId Start(AudioClipId id, const VoiceParams& params) override;
  void Update(VoiceId voice, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetPaused(bool paused) override;
  void Advance(float /*realSeconds*/) override {}  // the device keeps its own time

  // Loopback only: mixes the next `frames` mono samples into `out`.
  void RenderLoopback(float* out, int frames);
  int VoiceCount() const { return static_cast<int>(_sources.size()); }

 private:
  OpenAlAudioBackend() = default;
  bool Setup(void* device, const int* attributes, std::string* error);
  int SlotOf(VoiceId voice) const;
  void Apply(unsigned source, const VoiceParams& params);
  // Stops the sources playing clip `id` and deletes its buffer.
  void DropBuffer(AudioClipId id);

  // ALCdevice* and ALCcontext*, untyped here so that no OpenAL header leaks to includers.
  void* _device = nullptr;
  void* _context = nullptr;
  bool _loopback = false;
  bool _floatBuffers = false;
  bool _paused = false;
  std::vector<unsigned> _sources;          // AL source names
  std::vector<std::uint16_t> _generations;  // per source
  std::vector<AudioClipId> _sourceClip;     // clip each source last started
  std::vector<unsigned> _buffers;           // AL buffer per clip id, 0 when none
  void* _renderSamples = nullptr;           // alcRenderSamplesSOFT
};

}  // namespace hs
