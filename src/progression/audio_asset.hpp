#pragma once
// The music and sound-effect tables, loaded from assets/data/audio.json by AssetCatalogue.
// Clips are named after the synthesised sound files (assets/audio/NAME.sfx / NAME.song); once
// the clips are in the audio model, ResolveClips fills in their ids. After a successful load
// both tables hold every key of their enumeration. AudioController::SoundEffectType and
// AudioController::BackgroundMusicType name the enumerations below.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/audio_backend.hpp"

namespace hs {

class Audio;

enum class BackgroundMusicType : int { BackgroundMusic1 = 0, BackgroundMusic2 = 1 };
inline constexpr int kBackgroundMusicCount = 2;

enum class SoundEffectType : int {
  ButtonClick = 0,
  MissionComplete = 1,
  MissionClaim = 2,
  EnemySwordSwipe = 3,
  PlayerSwordSwipe = 4,
  ZombieGrowl = 5,
  BulletFire = 6,
  PlayerHit = 7,
  ZombieHit = 8,
};
inline constexpr int kSoundEffectCount = 9;

std::string_view BackgroundMusicTypeName(BackgroundMusicType type);
std::optional<BackgroundMusicType> BackgroundMusicTypeFromName(std::string_view name);
std::string_view SoundEffectTypeName(SoundEffectType type);
std::optional<SoundEffectType> SoundEffectTypeFromName(std::string_view name);

// A clip by name, with its id in the audio model once resolved.
struct AudioClipReference {
  std::string Name;               // "BackgroundMusic1", "ButtonClick", ...
  AudioClipId Id = kNoAudioClip;  // kNoAudioClip until ResolveClips found it
};

struct SoundEffectData {
  struct Range {
    float Min = 1.0f;
    float Max = 1.0f;
  };
  AudioClipReference AudioClip;
  float Volume = 1.0f;  // the source's own volume, 0..1
  Range PitchRange;     // a play picks a pitch uniformly in [Min, Max]; Min <= Max
};

class AudioAsset {
 public:
  std::map<BackgroundMusicType, AudioClipReference> BackgroundMusicDictionary;
  std::map<SoundEffectType, SoundEffectData> SoundEffectDictionary;

  // Null when there is no entry.
  const AudioClipReference* FindMusic(BackgroundMusicType type) const;
  const SoundEffectData* FindSoundEffect(SoundEffectType type) const;

  // Looks every clip name up in `audio` and stores its id; returns the names it did not find
  // (their ids stay kNoAudioClip, so playing them does nothing).
  std::vector<std::string> ResolveClips(const Audio& audio);
};

}  // namespace hs
