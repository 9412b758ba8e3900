/*
 * Plays the background tracks one after another and the sound effects over them. Awake makes one
 * source per track, and Update starts the next track when the current one has ended. Effects share
 * a small group of sources that grows on demand up to a fixed limit. The two volumes work
 * separately: music volume is set on each music source, effects volume on the listener, which
 * music ignores. Audio creates and destroys the sources; the lists here hold plain pointers that
 * OnDestroy must give back.
 */
#include "audio/audio_controller.hpp"

#include <cmath>
#include <string>

#include "host/audio/audio.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/time.hpp"
#include "progression/asset_controller.hpp"
#include "progression/save_game_controller.hpp"
#include "util/settings.hpp"

namespace hs {

// Starts from a default Config, so a key that is not set keeps its built-in value. An unknown
// track name is logged and also leaves the default; an empty one does so silently.
AudioController::Config AudioController::ConfigFromSettings(const Settings& settings) {
  Config config;
  config.waitTimeSinceSceneLoad =
      settings.GetFloat("audioController.waitTimeSinceSceneLoad", config.waitTimeSinceSceneLoad);
  const std::string first = settings.GetString("audioController.firstBackgroundMusicToPlay", "");
  if (const auto type = BackgroundMusicTypeFromName(first)) {
    config.firstBackgroundMusicToPlay = *type;
  } else if (!first.empty()) {
    Debug::LogWarning("audioController.firstBackgroundMusicToPlay: unknown track '" + first +
                      "'; using BackgroundMusic1.");
  }
  config.onOffOptions = settings.GetBool("audioController.onOffOptions", config.onOffOptions);
  return config;
}

AudioController::AudioController(Audio& audio) : AudioController(audio, Config{}) {}

// The pitch source is seeded from the config, so the same seed and the same run of effects give
// the same pitches.
AudioController::AudioController(Audio& audio, Config config)
    : _audio(audio), _config(config), _pitchRandom(config.pitchSeed) {}

void AudioController::Awake() {
  _soundEffectsAudioSourceList.reserve(kMaxSoundEffectSources);
  AssetController* assets = AssetController::Instance;
  // With no table no music sources are made: Update then returns at once and MusicSource gives
  // null.
  if (assets == nullptr) {
    Debug::LogError("AudioController: there is no audio table; the game stays silent.");
    return;
  }
  for (const std::string& name : assets->AudioAsset().ResolveClips(_audio)) {
    Debug::LogWarning("AudioController: no sound clip named '" + name + "'; it stays silent.");
  }
  const auto& music = assets->AudioAsset().BackgroundMusicDictionary;
  const int count = static_cast<int>(music.size());
  _backgroundMusicAudioSourceList.reserve(static_cast<std::size_t>(count));
  // A track's place in the list is its enum value, which MusicSource relies on. A key without an
  // entry still gets a source, with no clip, so that later tracks keep their places.
  for (int key = 0; key < count; ++key) {
    AudioSource& source = _audio.CreateSource();
    // A looping track would never end, and Update waits for the end to move on.
    source.SetLoop(false);
    source.SetIgnoreListenerVolume(true);
    if (const auto it = music.find(static_cast<BackgroundMusicType>(key)); it != music.end()) {
      source.SetClip(it->second.Id);
    }
    _backgroundMusicAudioSourceList.push_back(&source);
  }
}

void AudioController::Update() {
  const int count = static_cast<int>(_backgroundMusicAudioSourceList.size());
  if (count == 0) return;
  if (_backgroundMusicAudioSourceList[static_cast<std::size_t>(_playingBackgroundMusicIndex)]
          ->IsPlaying()) {
    return;
  }
  // With three tracks, the end of index 2 gives 3, which is past the list, so play starts over at
  // the first track.
  ++_playingBackgroundMusicIndex;
  if (_playingBackgroundMusicIndex < count) {
    PlayBackgroundMusic(static_cast<BackgroundMusicType>(_playingBackgroundMusicIndex));
  } else {
    _playingBackgroundMusicIndex = 0;
    PlayBackgroundMusic(BackgroundMusicType::BackgroundMusic1);
  }
}

// Clearing the lists leaves no dangling pointers, and a later Update finds no tracks and returns.
void AudioController::OnDestroy() {
  for (AudioSource* source : _backgroundMusicAudioSourceList) _audio.DestroySource(*source);
  for (AudioSource* source : _soundEffectsAudioSourceList) _audio.DestroySource(*source);
  _backgroundMusicAudioSourceList.clear();
  _soundEffectsAudioSourceList.clear();
}

void AudioController::PlaySoundEffect(SoundEffectType type) {
  const AssetController* assets = AssetController::Instance;
  const SoundEffectData* data =
      assets != nullptr ? assets->AudioAsset().FindSoundEffect(type) : nullptr;
  if (data == nullptr) {
    Debug::LogWarning("AudioController: no sound effect " +
                      std::string(SoundEffectTypeName(type)) + " in the audio table.");
    return;
  }
  PlayOneShotSoundEffect(*data);
}

void AudioController::PlayOneShotSoundEffect(const SoundEffectData& data) {
  // An effect asked for too early is dropped, not kept for later.
  if (GetTime().TimeSinceLevelLoad() < _config.waitTimeSinceSceneLoad) return;
  for (AudioSource* source : _soundEffectsAudioSourceList) {
    if (!source->IsPlaying()) {
      PlayOn(*source, data);
      return;
    }
  }
  // With every source busy and the limit reached, the new effect is dropped rather than cutting
  // off one that is playing.
  if (static_cast<int>(_soundEffectsAudioSourceList.size()) >= kMaxSoundEffectSources) return;
  AudioSource& source = _audio.CreateSource();
  PlayOn(source, data);
  _soundEffectsAudioSourceList.push_back(&source);
}

void AudioController::PlayOn(AudioSource& source, const SoundEffectData& data) {
  // Volume and pitch are set on every play because a reused source still has those of its last
  // effect.
  source.SetVolume(data.Volume);
  const float low = data.PitchRange.Min;
  const float high = data.PitchRange.Max;
  // Equal limits mean a fixed pitch, which draws nothing from the random source.
  source.SetPitch(low == high ? low : _pitchRandom.Range(low, high));
  source.PlayOneShot(data.AudioClip.Id);
}

void AudioController::PlayBackgroundMusic(BackgroundMusicType type) {
  const int index = static_cast<int>(type);
  AudioSource* source = MusicSource(index);
  // A track that is already playing is not restarted. The index is stored after this check, so it
  // cannot point outside the list.
  if (source == nullptr || source->IsPlaying()) return;
  _playingBackgroundMusicIndex = index;
  source->Play();
}

// If the wanted track is already playing, it carries on without a break.
void AudioController::PlayBackgroundMusicAndStopOthers(BackgroundMusicType type) {
  StopAllBackgroundMusicExcept(type);
  PlayBackgroundMusic(type);
}

void AudioController::StopBackgroundMusic(BackgroundMusicType type) {
  if (AudioSource* source = MusicSource(static_cast<int>(type))) source->Stop();
  _playingBackgroundMusicIndex = 0;
}

void AudioController::StopAllBackgroundMusic() {
  for (AudioSource* source : _backgroundMusicAudioSourceList) {
    if (source->IsPlaying()) source->Stop();
  }
  _playingBackgroundMusicIndex = 0;
}

void AudioController::StopAllBackgroundMusicExcept(BackgroundMusicType type) {
  const int keep = static_cast<int>(type);
  // A type outside the list matches no index, so every track is stopped.
  for (int i = 0; i < static_cast<int>(_backgroundMusicAudioSourceList.size()); ++i) {
    AudioSource* source = _backgroundMusicAudioSourceList[static_cast<std::size_t>(i)];
    if (i != keep && source->IsPlaying()) source->Stop();
  }
}

bool AudioController::IsBackgroundMusicPlaying() const {
  const AudioSource* source = MusicSource(_playingBackgroundMusicIndex);
  return source != nullptr && source->IsPlaying();
}

void AudioController::SetBackgroundMusicVolume(float volume) {
  const float applied = VolumeCurve(volume);
  for (AudioSource* source : _backgroundMusicAudioSourceList) source->SetVolume(applied);
}

void AudioController::SetSoundEffectsVolume(float volume) {
  _audio.SetListenerVolume(VolumeCurve(volume));
}

// Silences without stopping: tracks keep running at zero volume until SetAudioToNormalValue
// restores the saved levels.
void AudioController::StopAudio() {
  SetBackgroundMusicVolume(0.0f);
  SetSoundEffectsVolume(0.0f);
}

void AudioController::SetAudioToNormalValue() {
  const SaveGameController* save = SaveGameController::Instance;
  // Without a save the volumes stay as they are.
  if (save == nullptr) return;
  const SaveGameData& record = save->SaveGameData();
  // TODO(wire): take the kind from the options screen (UIOptions::CurrentUIOptions) once it
  // exists; until then the scene's onOffOptions says which kind the screen is built as.
  if (_config.onOffOptions) {
    SetBackgroundMusicVolume(record.BackgroundMusicEnabled ? 1.0f : 0.0f);
    SetSoundEffectsVolume(record.SoundEffectsEnabled ? 1.0f : 0.0f);
  } else {
    SetBackgroundMusicVolume(record.BackgroundMusicVolume);
    SetSoundEffectsVolume(record.SoundEffectsVolume);
  }
}

// Maps a slider position to a gain. Values outside 0 to 1 are clamped, so 2 gives 1 and -0.5 gives
// 0, and the on/off values 0 and 1 pass through unchanged.
float AudioController::VolumeCurve(float volume) {
  if (!(volume > 0.0f)) return 0.0f;  // also NaN
  if (volume >= 1.0f) return 1.0f;
  return static_cast<float>(std::pow(static_cast<double>(volume), kVolumeExponent));
}

const AudioSource* AudioController::SoundEffectSource(int index) const {
  if (index < 0 || index >= static_cast<int>(_soundEffectsAudioSourceList.size())) return nullptr;
  return _soundEffectsAudioSourceList[static_cast<std::size_t>(index)];
}

const AudioSource* AudioController::BackgroundMusicSource(BackgroundMusicType type) const {
  return MusicSource(static_cast<int>(type));
}

// Null for an index outside the list, which includes every index before Awake and after OnDestroy.
AudioSource* AudioController::MusicSource(int index) const {
  if (index < 0 || index >= static_cast<int>(_backgroundMusicAudioSourceList.size())) {
    return nullptr;
  }
  return _backgroundMusicAudioSourceList[static_cast<std::size_t>(index)];
}

}  // namespace hs
