/*
 * Clip lengths are kept by clip id and voices in reusable slots; a voice id combines a slot and
 * its generation. Start fills a slot and Advance runs its remaining time down. Later calls on an
 * id go through Find, which checks both the playing flag and the generation, so Update and Stop do
 * nothing on a voice that has ended.
 */
#include "platform/headless/silent_audio_backend.hpp"

#include <cmath>
#include <utility>

#include "host/services/voice_slots.hpp"

namespace hs {

void SilentAudioBackend::LoadClip(AudioClipId id, const AudioClip& clip) {
  DeclareClip(id, clip.name, clip.Length());
}

void SilentAudioBackend::DeclareClip(AudioClipId id, std::string_view /*name*/, float seconds) {
  if (id < 0) return;
  const auto index = static_cast<std::size_t>(id);
  // Ids skipped by the resize get length 0, which Start refuses like an unknown clip.
  if (index >= _clipLengths.size()) _clipLengths.resize(index + 1, 0.0f);
  _clipLengths[index] = seconds;
}

VoiceId SilentAudioBackend::Start(AudioClipId id, const VoiceParams& params) {
  if (id < 0 || static_cast<std::size_t>(id) >= _clipLengths.size()) return kNoVoice;
  const float length = _clipLengths[static_cast<std::size_t>(id)];
  if (length <= 0.0f) return kNoVoice;
  int slot = -1;
  for (std::size_t i = 0; i < _voices.size(); ++i) {
    if (!_voices[i].playing) {
      slot = static_cast<int>(i);
      break;
    }
  }
  // No idle slot: add one, up to the cap. At the cap the new voice is refused and no playing one
  // is cut off.
  if (slot < 0) {
    if (static_cast<int>(_voices.size()) >= kMaxVoices) return kNoVoice;
    _voices.emplace_back();
    slot = static_cast<int>(_voices.size()) - 1;
  }
  Voice& v = _voices[static_cast<std::size_t>(slot)];
  // Sets the new voice apart from the slot's previous one, whose id no longer matches in Find.
  ++v.generation;
  v.playing = true;
  v.remaining = length;
  v.length = length;
  v.params = params;
  return VoiceSlots::Make(slot, v.generation);
}

void SilentAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
  if (Voice* v = Find(voice)) v->params = params;
}

void SilentAudioBackend::Stop(VoiceId voice) {
  if (Voice* v = Find(voice)) v->playing = false;
}

bool SilentAudioBackend::IsPlaying(VoiceId voice) const { return Find(voice) != nullptr; }

const VoiceParams* SilentAudioBackend::ParamsOf(VoiceId voice) const {
  const Voice* v = Find(voice);
  return v ? &v->params : nullptr;
}

void SilentAudioBackend::Advance(float realSeconds) {
  if (_paused || realSeconds <= 0.0f) return;
  for (Voice& v : _voices) {
    if (!v.playing) continue;
    v.remaining -= realSeconds * v.params.pitch;
    if (v.remaining > 0.0f) continue;
    if (v.params.loop) {
      // Carries the overshoot into the next round: with a 2 s clip and -4.5 left, fmod gives -0.5
      // and 1.5 s remain. Start admits only lengths above 0, so the divisor is never 0.
      v.remaining = std::fmod(v.remaining, v.length) + v.length;
    } else {
      v.playing = false;
    }
  }
}

const SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) const {
  const int slot = VoiceSlots::Slot(voice);
  if (slot < 0 || static_cast<std::size_t>(slot) >= _voices.size()) return nullptr;
  const Voice& v = _voices[static_cast<std::size_t>(slot)];
  return v.playing && v.generation == VoiceSlots::Generation(voice) ? &v : nullptr;
}

SilentAudioBackend::Voice* SilentAudioBackend::Find(VoiceId voice) {
  return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

}  // namespace hs
