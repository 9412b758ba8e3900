/*
 * Plays mono clips on a pool of OpenAL sources and hands out voice ids made of a source slot and a
 * generation. Both open functions pass a device to Setup, which takes it over and fills the pool.
 * LoadClip turns samples into a buffer indexed by clip id, Start attaches that buffer to an idle
 * source, and Update, Stop and IsPlaying find the source again through SlotOf, which turns away
 * ids whose slot has since been reused. The current context is shared by the whole process, so
 * this object's context is made current before its AL calls.
 */
#include "platform/sdl/openal_audio_backend.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "host/services/voice_slots.hpp"

namespace hs {
namespace {

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

ALCdevice* Device(void* d) { return static_cast<ALCdevice*>(d); }
ALCcontext* Context(void* c) { return static_cast<ALCcontext*>(c); }

}  // namespace

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(std::string* error) {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    SetError(error, "No sound device could be opened; the game plays silently");
    return nullptr;
  }
  std::unique_ptr<OpenAlAudioBackend> backend(new OpenAlAudioBackend());
  // Setup stores the device before anything in it can fail, so destroying the backend here also
  // closes the device.
  if (!backend->Setup(device, nullptr, error)) return nullptr;
  return backend;
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::OpenLoopback(int sampleRate,
                                                                     std::string* error) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    SetError(error, "OpenAL has no loopback device (ALC_SOFT_loopback)");
    return nullptr;
  }
  auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto isSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
      alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!openLoopback || !isSupported || !render) {
    SetError(error, "OpenAL loopback functions are missing");
    return nullptr;
  }
  ALCdevice* device = openLoopback(nullptr);
  if (!device) {
    SetError(error, "The OpenAL loopback device failed to open");
    return nullptr;
  }
  if (!isSupported(device, sampleRate, ALC_MONO_SOFT, ALC_FLOAT_SOFT)) {
    // No backend owns the device yet, so it must be closed by hand.
    alcCloseDevice(device);
    SetError(error, "The OpenAL loopback device cannot render mono float samples");
    return nullptr;
  }
  // Attribute and value pairs ended by a single 0, asking for the same format that isSupported has
  // just accepted.
  const int attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                            ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
  std::unique_ptr<OpenAlAudioBackend> backend(new OpenAlAudioBackend());
  backend->_loopback = true;
  backend->_renderSamples = reinterpret_cast<void*>(render);
  if (!backend->Setup(device, attributes, error)) return nullptr;
  return backend;
}

bool OpenAlAudioBackend::Setup(void* device, const int* attributes, std::string* error) {
  _device = device;
  _context = alcCreateContext(Device(device), attributes);
  if (!_context || !alcMakeContextCurrent(Context(_context))) {
    SetError(error, "OpenAL failed to create a context");
    return false;  // the destructor closes the device
  }
  _floatBuffers = alIsExtensionPresent("AL_EXT_float32") == AL_TRUE;
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, 1.0f);
  // Clears any earlier error, so that the first check in the loop sees only its own alGenSources
  // call.
  alGetError();
  for (int i = 0; i < kMaxVoices; ++i) {
    ALuint source = 0;
    alGenSources(1, &source);
    // The sources made so far are kept: if the 33rd fails, the pool has 32 voices.
    if (alGetError() != AL_NO_ERROR) break;  // the device offers fewer voices
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_MAX_GAIN, 1.0f);
    _sources.push_back(source);
  }
  // Sized to the sources obtained, not to kMaxVoices, because one slot number indexes all three
  // vectors.
  _generations.assign(_sources.size(), 0);
  _sourceClip.assign(_sources.size(), kNoAudioClip);
  if (_sources.empty()) {
    SetError(error, "OpenAL offers no sound sources");
    return false;
  }
  return true;
}

// Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a source,
// and the context goes before its device. It also cleans up after a Setup that failed partway,
// hence the null checks.
OpenAlAudioBackend::~OpenAlAudioBackend() {
  if (_context) {
    alcMakeContextCurrent(Context(_context));
    for (const ALuint s : _sources) alSourceStop(s);
    if (!_sources.empty()) alDeleteSources(static_cast<ALsizei>(_sources.size()), _sources.data());
    for (const ALuint b : _buffers) {
      if (b != 0) alDeleteBuffers(1, &b);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(Context(_context));
  }
  if (_device) alcCloseDevice(Device(_device));
}

// Needs id >= 0, which both callers check. On return _buffers has an entry for the id and that
// entry is 0, even if the clip was never loaded.
void OpenAlAudioBackend::DropBuffer(AudioClipId id) {
  alcMakeContextCurrent(Context(_context));
  const auto index = static_cast<std::size_t>(id);
  if (index >= _buffers.size()) _buffers.resize(index + 1, 0);
  // A buffer in use cannot be refilled: stop the sources playing the old clip, then replace.
  if (_buffers[index] == 0) return;
  for (std::size_t i = 0; i < _sources.size(); ++i) {
    // The entry stays set after a sound ends, so finished sources that still hold the buffer are
    // detached too; otherwise the delete below would fail.
    if (_sourceClip[i] != id) continue;
    alSourceStop(_sources[i]);
    alSourcei(_sources[i], AL_BUFFER, 0);
    _sourceClip[i] = kNoAudioClip;
  }
  alDeleteBuffers(1, &_buffers[index]);
  _buffers[index] = 0;
}

void OpenAlAudioBackend::DeclareClip(AudioClipId id, std::string_view /*name*/, float /*seconds*/) {
  if (id >= 0) DropBuffer(id);
}

void OpenAlAudioBackend::LoadClip(AudioClipId id, const AudioClip& clip) {
  if (id < 0 || clip.sampleRate <= 0) return;
  // Also makes the context current and grows _buffers, and the rest of this method relies on both.
  DropBuffer(id);
  const auto index = static_cast<std::size_t>(id);
  // An empty clip keeps buffer 0, so Start answers kNoVoice for it.
  if (clip.samples.empty()) return;
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  const auto count = clip.samples.size();
  if (_floatBuffers) {
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, clip.samples.data(),
                 static_cast<ALsizei>(count * sizeof(float)), clip.sampleRate);
  } else {
    std::vector<std::int16_t> pcm(count);
    for (std::size_t i = 0; i < count; ++i) {
      // Clamping first keeps loud samples from wrapping around: 1.5 becomes 32767, 0.5 becomes
      // 16384 (16383.5 rounded away from zero) and -1 becomes -32767.
      pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(clip.samples[i], -1.0f, 1.0f) * 32767.0f));
    }
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(count * sizeof(std::int16_t)), clip.sampleRate);
  }
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return;
  }
  _buffers[index] = buffer;
}

void OpenAlAudioBackend::Apply(unsigned source, const VoiceParams& params) {
  alSourcef(source, AL_GAIN, std::clamp(params.gain, 0.0f, 1.0f));
  // OpenAL needs a positive pitch; 0 or a negative value becomes 0.01, so the sound still moves
  // forward.
  alSourcef(source, AL_PITCH, std::max(0.01f, params.pitch));
  alSourcei(source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
}

VoiceId OpenAlAudioBackend::Start(AudioClipId id, const VoiceParams& params) {
  if (id < 0 || static_cast<std::size_t>(id) >= _buffers.size() ||
      _buffers[static_cast<std::size_t>(id)] == 0) {
    return kNoVoice;
  }
  alcMakeContextCurrent(Context(_context));
  for (std::size_t i = 0; i < _sources.size(); ++i) {
    ALint state = AL_INITIAL;
    alGetSourcei(_sources[i], AL_SOURCE_STATE, &state);
    // A paused source still belongs to its voice, so only initial or stopped ones are taken.
    if (state == AL_PLAYING || state == AL_PAUSED) continue;
    const ALuint source = _sources[i];
    alSourcei(source, AL_BUFFER, static_cast<ALint>(_buffers[static_cast<std::size_t>(id)]));
    Apply(source, params);
    alSourcePlay(source);
    // Played first and then paused, because pausing a source that is not playing has no effect;
    // SetPaused(false) later finds it paused and resumes it.
    if (_paused) alSourcePause(source);
    _sourceClip[i] = id;
    // Makes ids handed out earlier for this slot stale, so their owners cannot change or stop the
    // new sound.
    ++_generations[i];
    return VoiceSlots::Make(static_cast<int>(i), _generations[i]);
  }
  return kNoVoice;  // every voice busy
}

int OpenAlAudioBackend::SlotOf(VoiceId voice) const {
  const int slot = VoiceSlots::Slot(voice);
  if (slot < 0 || static_cast<std::size_t>(slot) >= _sources.size()) return -1;
  if (_generations[static_cast<std::size_t>(slot)] != VoiceSlots::Generation(voice)) return -1;
  return slot;
}

void OpenAlAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
  const int slot = SlotOf(voice);
  if (slot < 0) return;
  alcMakeContextCurrent(Context(_context));
  Apply(_sources[static_cast<std::size_t>(slot)], params);
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
  const int slot = SlotOf(voice);
  if (slot < 0) return;
  alcMakeContextCurrent(Context(_context));
  // The generation stays as it is: the id still resolves but reports not playing, until Start
  // reuses the slot.
  alSourceStop(_sources[static_cast<std::size_t>(slot)]);
}

// A paused voice counts as playing, so a pause is not mistaken for the end of the sound.
bool OpenAlAudioBackend::IsPlaying(VoiceId voice) const {
  const int slot = SlotOf(voice);
  if (slot < 0) return false;
  alcMakeContextCurrent(Context(_context));
  ALint state = AL_STOPPED;
  alGetSourcei(_sources[static_cast<std::size_t>(slot)], AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

void OpenAlAudioBackend::SetPaused(bool paused) {
  if (paused == _paused) return;
  _paused = paused;
  alcMakeContextCurrent(Context(_context));
  for (const ALuint s : _sources) {
    ALint state = AL_STOPPED;
    alGetSourcei(s, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(s);
    // Only paused sources are resumed; playing a stopped one would start its finished sound again.
    if (!paused && state == AL_PAUSED) alSourcePlay(s);
  }
}

// `out` must hold `frames` floats, one per mono frame. Loopback playback advances only through
// this call: at 48000 Hz, 480 frames move it on by 10 ms.
void OpenAlAudioBackend::RenderLoopback(float* out, int frames) {
  if (!_loopback || frames <= 0) return;
  alcMakeContextCurrent(Context(_context));
  reinterpret_cast<LPALCRENDERSAMPLESSOFT>(_renderSamples)(Device(_device), out, frames);
}

}  // namespace hs
