#pragma once
// Background music as an endless playlist and the short sound effects, over the audio model.
//
// MUSIC: one source per track of the music table, in key order, not looping, ignoring the
// listener volume (so the effects volume never touches music). Every frame, when the current
// track has stopped, the next one starts; after the last comes BackgroundMusic1 again. The
// playlist keeps going while muted and while game time is paused.
//
// EFFECTS: a pool of at most kMaxSoundEffectSources sources, grown on demand and kept for the
// process. A play takes the first idle source (volume := the entry's Volume, pitch := uniform in
// its PitchRange, both ends included), or adds one while fewer than ten exist; with ten busy the
// sound is dropped, as is any sound asked for within _waitTimeSinceSceneLoad of a scene load.
// After warm-up a play allocates nothing.
//
// VOLUME: a setting v in 0..1 is applied as v^e (e = 2.718281828459045): 0.75 -> ~0.4575,
// 0.5 -> ~0.152, 0 and 1 unchanged. Music volume goes on every music source, the effects volume
// on the listener.
//
// The audio model and the asset catalogue's audio table must outlive the controller; the shell
// calls Audio::Update once per frame. Singleton: a duplicate destroys its own object at once
// and does nothing else; the first survives scene loads.

#include <cstdint>
#include <vector>

#include "host/core/random.hpp"
#include "host/core/singleton_component.hpp"
#include "progression/audio_asset.hpp"

namespace hs {

class Audio;
class AudioSource;
class Settings;

class AudioController : public SingletonComponent<AudioController> {
 public:
  using BackgroundMusicType = hs::BackgroundMusicType;
  using SoundEffectType = hs::SoundEffectType;

  static constexpr int kMaxSoundEffectSources = 10;
  static constexpr double kVolumeExponent = 2.718281828459045;
  static constexpr std::uint64_t kDefaultPitchSeed = 0x5eed0a0d10ULL;

  // Values set with the scene.
  struct Config {
    float waitTimeSinceSceneLoad = 0.01f;  // seconds; earlier effects are dropped
    BackgroundMusicType firstBackgroundMusicToPlay = BackgroundMusicType::BackgroundMusic1;
    // The options screen is built with four on/off switches (its Image kind) rather than two
    // sliders with toggles (Default): volumes are then 1 or 0 by the switches.
    bool onOffOptions = false;
    // Pitch draws use their own generator so sounds never shift the gameplay random sequence.
    std::uint64_t pitchSeed = kDefaultPitchSeed;
  };

  // The scene values from the game's settings, each falling back to its default:
  //   audioController.waitTimeSinceSceneLoad      seconds
  //   audioController.firstBackgroundMusicToPlay  "BackgroundMusic1" | "BackgroundMusic2"
  //   audioController.onOffOptions                bool
  // An unknown track name is logged.
  static Config ConfigFromSettings(const Settings& settings);

  explicit AudioController(Audio& audio);
  AudioController(Audio& audio, Config config);

  // Resolves the audio table's clip names against the model (the clips must be in it by now;
  // a missing one is logged and stays silent), then creates the music sources.
  void Awake() override;
  // The playlist.
  void Update() override;
  void OnDestroy() override;

  // Plays the table entry once; a type without an entry is logged and not played.
  void PlaySoundEffect(SoundEffectType type);
  void PlayOneShotSoundEffect(const SoundEffectData& data);

  // Starts a track unless it is playing; it becomes the playlist's current track.
  void PlayBackgroundMusic(BackgroundMusicType type);
  void PlayBackgroundMusicAndStopOthers(BackgroundMusicType type);
  // Stops one track; the playlist index returns to 0.
  void StopBackgroundMusic(BackgroundMusicType type);
  // Stops every playing track; the playlist index returns to 0.
  void StopAllBackgroundMusic();
  void StopAllBackgroundMusicExcept(BackgroundMusicType type);
  // Whether the current track's source is playing.
  bool IsBackgroundMusicPlaying() const;

  // Setting 0..1 (clamped; NaN counts as 0), applied through the volume curve.
  void SetBackgroundMusicVolume(float volume);
  void SetSoundEffectsVolume(float volume);
  // Both volumes to 0 (full-screen advertisements, the age gate).
  void StopAudio();
  // Both volumes back to the player's settings in the save record.
  void SetAudioToNormalValue();

  // v^e for v clamped to 0..1.
  static float VolumeCurve(float volume);

  BackgroundMusicType FirstBackgroundMusicToPlay() const {
    return _config.firstBackgroundMusicToPlay;
  }
  int PlayingBackgroundMusicIndex() const { return _playingBackgroundMusicIndex; }
  int SoundEffectSourceCount() const {
    return static_cast<int>(_soundEffectsAudioSourceList.size());
  }
  const AudioSource* SoundEffectSource(int index) const;
  const AudioSource* BackgroundMusicSource(BackgroundMusicType type) const;

 private:
  AudioSource* MusicSource(int index) const;
  void PlayOn(AudioSource& source, const SoundEffectData& data);

  Audio& _audio;
  Config _config;
  Random _pitchRandom;
  int _playingBackgroundMusicIndex = 0;
  std::vector<AudioSource*> _backgroundMusicAudioSourceList;  // index = BackgroundMusicType
  std::vector<AudioSource*> _soundEffectsAudioSourceList;     // grows to 10
};

}  // namespace hs
