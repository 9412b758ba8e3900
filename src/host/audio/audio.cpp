/*
 * Turns calls on sources and clips into voices of the IAudioBackend, and keeps the gain, pitch and
 * loop flag of sounding voices in step with the settings. AudioSource holds voice ids; its setters
 * here end in ApplyParams, which rebuilds the parameters through Params and reads the listener
 * volume back from Audio. Audio maps names to clip ids, which are indices into _clips, and
 * remembers which SoundBank still owes a clip its samples. Play and PlayOneShot go through
 * EnsureSamples before Start, while Update collects whatever the banks finished in the meantime.
 */
#include "host/audio/audio.hpp"

#include <algorithm>

#include "host/audio/sound_bank.hpp"

namespace hs {

// --- AudioSource ---

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  ApplyParams();
}

void AudioSource::SetPitch(float pitch) {
  _pitch = std::clamp(pitch, 0.01f, 4.0f);
  ApplyParams();
}

void AudioSource::SetLoop(bool loop) {
  _loop = loop;
  ApplyParams();
}

void AudioSource::SetIgnoreListenerVolume(bool ignore) {
  _ignoreListenerVolume = ignore;
  ApplyParams();
}

// Example: volume 0.5, a one-shot scale of 2 and a listener volume of 0.5 give a gain of 0.5; the
// product itself is not clamped.
VoiceParams AudioSource::Params(float volumeScale, bool loop) const {
  const float listener = _ignoreListenerVolume ? 1.0f : _audio->ListenerVolume();
  return {.gain = _volume * volumeScale * listener, .pitch = _pitch, .loop = loop};
}

void AudioSource::ApplyParams() {
  IAudioBackend& backend = _audio->Backend();
  if (_main != kNoVoice) backend.Update(_main, Params(1.0f, _loop));
  for (const OneShot& shot : _oneShots) backend.Update(shot.voice, Params(shot.volumeScale, false));
}

void AudioSource::Play() {
  IAudioBackend& backend = _audio->Backend();
  // The old voice must be stopped first: overwriting _main would leave it sounding with no id to
  // stop it by.
  if (_main != kNoVoice) backend.Stop(_main);
  _main = kNoVoice;
  if (_clip == kNoAudioClip || _audio->ClipLength(_clip) <= 0.0f) return;
  _audio->EnsureSamples(_clip);
  _main = backend.Start(_clip, Params(1.0f, _loop));
}

void AudioSource::PlayOneShot(AudioClipId clip, float volumeScale) {
  if (clip == kNoAudioClip || _audio->ClipLength(clip) <= 0.0f) return;
  // Pruned here as well as in Update, so that many shots within one frame do not pile up entries
  // for ended voices.
  DropEndedOneShots();
  const float scale = std::max(0.0f, volumeScale);
  _audio->EnsureSamples(clip);
  const VoiceId voice = _audio->Backend().Start(clip, Params(scale, false));
  if (voice != kNoVoice) _oneShots.push_back({.voice = voice, .volumeScale = scale});
}

void AudioSource::Stop() {
  IAudioBackend& backend = _audio->Backend();
  if (_main != kNoVoice) backend.Stop(_main);
  _main = kNoVoice;
  for (const OneShot& shot : _oneShots) backend.Stop(shot.voice);
  _oneShots.clear();
}

bool AudioSource::IsPlaying() const {
  const IAudioBackend& backend = _audio->Backend();
  if (_main != kNoVoice && backend.IsPlaying(_main)) return true;
  return std::any_of(_oneShots.begin(), _oneShots.end(),
                     [&](const OneShot& shot) { return backend.IsPlaying(shot.voice); });
}

void AudioSource::DropEndedOneShots() {
  const IAudioBackend& backend = _audio->Backend();
  std::erase_if(_oneShots, [&](const OneShot& shot) { return !backend.IsPlaying(shot.voice); });
  if (_main != kNoVoice && !backend.IsPlaying(_main)) _main = kNoVoice;
}

// --- Audio ---

Audio::Audio(IAudioBackend& backend) : _backend(&backend) {}

Audio::~Audio() {
  for (const auto& source : _sources) source->Stop();
}

AudioClipId Audio::ClipSlot(std::string_view name) {
  AudioClipId id = FindClip(name);
  if (id == kNoAudioClip) {
    // The new slot is still nameless; the caller must fill in the name, or FindClip will miss it
    // next time.
    id = static_cast<AudioClipId>(_clips.size());
    _clips.push_back({});
  }
  return id;
}

AudioClipId Audio::AddClip(const AudioClip& clip) {
  const AudioClipId id = ClipSlot(clip.name);
  // Assigning the whole entry also resets its bank to null, so samples still due from a bank no
  // longer apply to this id.
  _clips[static_cast<std::size_t>(id)] = {.name = clip.name, .length = clip.Length()};
  _backend->LoadClip(id, clip);
  return id;
}

void Audio::AddSounds(std::vector<SynthRecipe> recipes) {
  Bank& bank = _banks.emplace_back();
  // Clips point at the SoundBank itself, which stays put on the heap when a later AddSounds makes
  // _banks grow.
  bank.sounds = std::make_unique<SoundBank>(std::move(recipes));
  for (std::size_t i = 0; i < bank.sounds->Recipes().size(); ++i) {
    const SynthRecipe& recipe = bank.sounds->Recipes()[i];
    const AudioClipId id = ClipSlot(recipe.clipName);
    _clips[static_cast<std::size_t>(id)] = {.name = recipe.clipName, .length = recipe.Length(),
                                            .bank = bank.sounds.get(), .recipe = i};
    _backend->DeclareClip(id, recipe.clipName, recipe.Length());
    bank.clips.push_back(id);
  }
  if (_backend->NeedsSamples()) bank.sounds->StartWorker();
}

void Audio::LoadSamples(AudioClipId id, const AudioClip& clip) {
  // Marks the samples as delivered. Otherwise a later Play would ask TakeNow again and load the
  // empty clip it returns for a recipe already taken.
  _clips[static_cast<std::size_t>(id)].bank = nullptr;
  _backend->LoadClip(id, clip);
}

void Audio::EnsureSamples(AudioClipId id) {
  if (id < 0 || static_cast<std::size_t>(id) >= _clips.size()) return;
  const ClipInfo& info = _clips[static_cast<std::size_t>(id)];
  if (info.bank == nullptr || !_backend->NeedsSamples()) return;
  LoadSamples(id, info.bank->TakeNow(info.recipe));
}

int Audio::SoundsRendered() const {
  int rendered = 0;
  for (const Bank& bank : _banks) rendered += bank.sounds->RenderedCount();
  return rendered;
}


AudioClipId Audio::FindClip(std::string_view name) const {
  for (std::size_t i = 0; i < _clips.size(); ++i) {
    if (_clips[i].name == name) return static_cast<AudioClipId>(i);
  }
  return kNoAudioClip;
}

float Audio::ClipLength(AudioClipId id) const {
  if (id < 0 || static_cast<std::size_t>(id) >= _clips.size()) return 0.0f;
  return _clips[static_cast<std::size_t>(id)].length;
}

AudioSource& Audio::CreateSource() {
  _sources.push_back(std::unique_ptr<AudioSource>(new AudioSource(*this)));
  return *_sources.back();
}

void Audio::DestroySource(AudioSource& source) {
  // Destroying a source does not stop its voices, so they are stopped while their ids are still
  // known.
  source.Stop();
  std::erase_if(_sources, [&](const std::unique_ptr<AudioSource>& s) { return s.get() == &source; });
}

void Audio::SetListenerVolume(float volume) {
  _listenerVolume = std::clamp(volume, 0.0f, 1.0f);
  for (const auto& source : _sources) source->ApplyParams();
}

void Audio::SetPaused(bool paused) {
  if (paused == _paused) return;
  _paused = paused;
  _backend->SetPaused(paused);
}

void Audio::Update(float realSeconds) {
  // The clock moves first, so the pruning below already sees voices that ended within this frame.
  _backend->Advance(std::max(0.0f, realSeconds));
  for (const auto& source : _sources) source->DropEndedOneShots();
  for (Bank& bank : _banks) {
    std::size_t recipe = 0;
    AudioClip clip;
    while (bank.sounds->TakeFinished(recipe, clip)) {
      const AudioClipId id = bank.clips[recipe];
      // A clip replaced since (AddClip of the same name) keeps its new samples.
      if (_clips[static_cast<std::size_t>(id)].bank == bank.sounds.get()) LoadSamples(id, clip);
    }
  }
}

}  // namespace hs
