/*
 * Keeps a table of clip names filled at load or declare time, because Start receives only an id
 * and the observer wants a name.
 */
#include "testing/observed_audio_backend.hpp"

namespace hs {

void ObservedAudioBackend::Name(AudioClipId id, std::string_view name) {
  if (id < 0) return;
  const auto index = static_cast<std::size_t>(id);
  // Ids may arrive in any order: naming clip 5 first leaves 0 to 4 as empty names.
  if (_names.size() <= index) _names.resize(index + 1);
  _names[index] = name;
}

void ObservedAudioBackend::LoadClip(AudioClipId id, const AudioClip& clip) {
  Name(id, clip.name);
  _inner.LoadClip(id, clip);
}

void ObservedAudioBackend::DeclareClip(AudioClipId id, std::string_view name, float seconds) {
  Name(id, name);
  _inner.DeclareClip(id, name, seconds);
}

VoiceId ObservedAudioBackend::Start(AudioClipId id, const VoiceParams& params) {
  const VoiceId voice = _inner.Start(id, params);
  if (_observer) {
    // An id outside the table is reported as "?", and is still forwarded.
    const bool known = id >= 0 && static_cast<std::size_t>(id) < _names.size();
    _observer(known ? std::string_view(_names[static_cast<std::size_t>(id)]) : std::string_view("?"),
              voice != kNoVoice);
  }
  return voice;
}

}  // namespace hs
