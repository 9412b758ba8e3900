/*
 * Packs typed UTF-8 text into fixed-size Text events. AppendTextEvents goes through the bytes
 * once, takes each character's length from its lead byte and checks the continuation bytes. Whole
 * characters collect in one event, which is pushed when the next one does not fit and once more at
 * the end if it holds anything.
 */
#include "host/services/input_events.hpp"

#include <cstring>

namespace hs {

namespace {

// Bytes of the UTF-8 character that starts with `lead`; 0 for a byte that cannot start one.
std::size_t CharacterLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

bool Continues(std::string_view text, std::size_t at, std::size_t length) {
  if (at + length > text.size()) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return false;
  }
  return true;
}

}  // namespace

void AppendTextEvents(std::string_view text, std::vector<InputEvent>& out) {
  InputEvent event;
  event.kind = InputEventKind::Text;
  event.text = TextEvent{};
  std::size_t used = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(static_cast<unsigned char>(text[at]));
    if (length == 0 || !Continues(text, at, length)) {
      ++at;  // a stray byte: dropped
      continue;
    }
    // The sixteenth byte stays zero as the terminator. With 14 bytes used, a 2-byte character
    // would make 16, so it opens the next event.
    if (used + length > TextEvent::kMaxBytes) {
      out.push_back(event);
      event.text = TextEvent{};
      used = 0;
    }
    std::memcpy(event.text.text + used, text.data() + at, length);
    used += length;
    at += length;
  }
  if (used > 0) out.push_back(event);
}

}  // namespace hs
