#pragma once
// The audio model: clips, sources and a listener volume, played through an IAudioBackend.
//
// A source plays one main clip (Play, Stop, Loop) and any number of overlapping one-shots
// (PlayOneShot). Its voice gain is volume * (IgnoreListenerVolume ? 1 : listener volume) and is
// re-applied whenever any of these change, to playing voices too. IsPlaying is true while the
// main clip or a one-shot is still sounding. With the silent backend the same rules hold on the
// clock given to Update, so game logic cannot tell a missing device from a real one.
//
// SYNTHESISED SOUNDS (AddSounds) are declared at once, by name and length, and get their samples
// later: a backend that plays samples (NeedsSamples) has them rendered on a worker thread and
// loaded as they are finished (Update), and a clip started before it is loaded is rendered (or
// waited for) there and then, so nothing is ever dropped for want of samples. A backend that
// plays none never has a sample made: the headless game synthesises nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/audio/sound_synth.hpp"
#include "host/services/audio_backend.hpp"
#include "host/services/audio_clip.hpp"

namespace hs {

class Audio;
class SoundBank;

class AudioSource {
 public:
  void SetClip(AudioClipId clip) { _clip = clip; }
  AudioClipId Clip() const { return _clip; }
  // 0..1 (clamped).
  void SetVolume(float volume);
  float Volume() const { return _volume; }
  // Playback rate, clamped to 0.01..4; applies to the main clip and to one-shots.
  void SetPitch(float pitch);
  float Pitch() const { return _pitch; }
  void SetLoop(bool loop);
  bool Loop() const { return _loop; }
  void SetIgnoreListenerVolume(bool ignore);
  bool IgnoreListenerVolume() const { return _ignoreListenerVolume; }

  // Starts the main clip from the beginning (restarts it if playing). No clip: nothing.
  void Play();
  // Plays `clip` once on top of whatever this source plays; `volumeScale` multiplies the volume.
  void PlayOneShot(AudioClipId clip, float volumeScale = 1.0f);
  // Stops the main clip and every one-shot.
  void Stop();
  bool IsPlaying() const;

 private:
  friend class Audio;
class SoundBank;
  struct OneShot {
    VoiceId voice = kNoVoice;
    float volumeScale = 1.0f;
  };

  explicit AudioSource(Audio& audio) : _audio(&audio) {}
  VoiceParams Params(float volumeScale, bool loop) const;
  void ApplyParams();
  void DropEndedOneShots();

  Audio* _audio;
  AudioClipId _clip = kNoAudioClip;
  float _volume = 1.0f;
  float _pitch = 1.0f;
  bool _loop = false;
  bool _ignoreListenerVolume = false;
  VoiceId _main = kNoVoice;
  std::vector<OneShot> _oneShots;
};

class Audio {
 public:
  explicit Audio(IAudioBackend& backend);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Hands a clip to the backend (a clip of the same name is replaced and keeps its id); the
  // model keeps only its name and length.
  AudioClipId AddClip(const AudioClip& clip);
  // Declares a clip per recipe (named after it, as AddClip would) whose samples come from a
  // sound bank the model owns (see SYNTHESISED SOUNDS). A second call adds to the first.
  void AddSounds(std::vector<SynthRecipe> recipes);
  // Makes sure clip `id` has its samples in the backend if it needs them (rendering them now if
  // they are not there yet). Play and PlayOneShot do it themselves.
  void EnsureSamples(AudioClipId id);
  // The bank's count of sounds rendered so far (0 without AddSounds).
  int SoundsRendered() const;
  AudioClipId FindClip(std::string_view name) const;
  // Seconds; 0 for an unknown id.
  float ClipLength(AudioClipId id) const;

  // The source lives (at a stable address) until DestroySource or the model's end.
  AudioSource& CreateSource();
  void DestroySource(AudioSource& source);

  // 0..1 (clamped); scales every source that does not ignore it.
  void SetListenerVolume(float volume);
  float ListenerVolume() const { return _listenerVolume; }

  // Application pause: every voice holds and later continues where it was.
  void SetPaused(bool paused);
  bool Paused() const { return _paused; }

  // Once per frame with real (unscaled) seconds: advances a device-less backend's clock,
  // forgets ended one-shots and loads the sounds the bank finished since.
  void Update(float realSeconds);

  IAudioBackend& Backend() { return *_backend; }

 private:
  struct ClipInfo {
    std::string name;
    float length = 0.0f;  // seconds
    SoundBank* bank = nullptr;  // while its samples are due: from this bank's recipe below
    std::size_t recipe = 0;
  };
  struct Bank {
    std::unique_ptr<SoundBank> sounds;
    std::vector<AudioClipId> clips;  // by recipe
  };

  AudioClipId ClipSlot(std::string_view name);
  void LoadSamples(AudioClipId id, const AudioClip& clip);

  IAudioBackend* _backend;
  std::vector<ClipInfo> _clips;
  std::vector<Bank> _banks;  // one per AddSounds
  std::vector<std::unique_ptr<AudioSource>> _sources;
  float _listenerVolume = 1.0f;
  bool _paused = false;
};

}  // namespace hs
