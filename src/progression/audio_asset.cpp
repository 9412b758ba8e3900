/*
 * Translates the audio enumerations to and from their names, looks up table entries and connects
 * clip names to ids. The name arrays serve both directions, with the enumerator's value as the
 * index. ResolveClips has to run after the tables are filled, since it walks their entries.
 */
#include "progression/audio_asset.hpp"

#include <array>

#include "host/audio/audio.hpp"

namespace hs {

namespace {

constexpr std::array<std::string_view, kBackgroundMusicCount> kMusicNames = {"BackgroundMusic1",
                                                                             "BackgroundMusic2"};
// The order must match SoundEffectType: ZombieGrowl is 5 and stands at index 5. A name too many
// fails to compile, but one too few leaves an empty name at the end.
constexpr std::array<std::string_view, kSoundEffectCount> kEffectNames = {
    "ButtonClick", "MissionComplete", "MissionClaim", "EnemySwordSwipe", "PlayerSwordSwipe",
    "ZombieGrowl", "BulletFire",      "PlayerHit",    "ZombieHit"};

template <class E, std::size_t N>
std::optional<E> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E type) {
  // A negative value becomes a huge index here, so the one test below covers both ends.
  const auto i = static_cast<std::size_t>(type);
  return i < N ? names[i] : std::string_view{};
}

}  // namespace

std::string_view BackgroundMusicTypeName(BackgroundMusicType type) {
  return NameOf(kMusicNames, type);
}
std::optional<BackgroundMusicType> BackgroundMusicTypeFromName(std::string_view name) {
  return FromName<BackgroundMusicType>(kMusicNames, name);
}
std::string_view SoundEffectTypeName(SoundEffectType type) {
  return NameOf(kEffectNames, type);
}
std::optional<SoundEffectType> SoundEffectTypeFromName(std::string_view name) {
  return FromName<SoundEffectType>(kEffectNames, name);
}

const AudioClipReference* AudioAsset::FindMusic(BackgroundMusicType type) const {
  const auto it = BackgroundMusicDictionary.find(type);
  return it == BackgroundMusicDictionary.end() ? nullptr : &it->second;
}

const SoundEffectData* AudioAsset::FindSoundEffect(SoundEffectType type) const {
  const auto it = SoundEffectDictionary.find(type);
  return it == SoundEffectDictionary.end() ? nullptr : &it->second;
}

// Each call overwrites the ids, so it can be repeated. A missing clip used by two entries is
// returned twice.
std::vector<std::string> AudioAsset::ResolveClips(const Audio& audio) {
  std::vector<std::string> missing;
  const auto resolve = [&](AudioClipReference& clip) {
    clip.Id = audio.FindClip(clip.Name);
    if (clip.Id == kNoAudioClip) missing.push_back(clip.Name);
  };
  for (auto& [type, clip] : BackgroundMusicDictionary) resolve(clip);
  for (auto& [type, effect] : SoundEffectDictionary) resolve(effect.AudioClip);
  return missing;
}

}  // namespace hs
