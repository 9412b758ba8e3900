/*
 * Builds the escaped text in one pass over the bytes, sorting each into a space, an escaped byte
 * or a plain copy.
 */
#include "util/url_escape.hpp"

#include <cstdint>

namespace hs {
namespace {

constexpr std::string_view kReserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";

void AppendEscaped(std::string& out, std::uint8_t byte, const char* digits) {
  out.push_back('%');
  out.push_back(digits[byte >> 4]);
  out.push_back(digits[byte & 0x0F]);
}

}  // namespace

std::string UrlEscape(std::string_view text) {
  std::string out;
  // Three characters per byte is the worst case, so the appends below never outgrow this buffer.
  out.reserve(text.size() * 3);
  for (const char c : text) {
    // Taken as unsigned, so the bytes of a multi-byte character test as above 126 and not as
    // negative numbers.
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte == ' ') {
      out.push_back('+');
    } else if (byte < 32 || byte > 126 || kReserved.find(c) != std::string_view::npos) {
      AppendEscaped(out, byte, "0123456789abcdef");
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace hs
