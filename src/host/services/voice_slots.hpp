#pragma once
// Voice ids for audio backends: a slot index in the low 16 bits (plus one, so 0 stays
// kNoVoice) and the slot's generation in the high 16 bits.

#include <cstdint>

#include "host/services/audio_backend.hpp"

namespace hs {

struct VoiceSlots {
  static constexpr VoiceId Make(int slot, std::uint16_t generation) {
    return (static_cast<VoiceId>(generation) << 16) | static_cast<VoiceId>(slot + 1);
  }
  // -1 for kNoVoice.
  static constexpr int Slot(VoiceId voice) { return static_cast<int>(voice & 0xFFFFu) - 1; }
  static constexpr std::uint16_t Generation(VoiceId voice) {
    return static_cast<std::uint16_t>(voice >> 16);
  }
};

}  // namespace hs
