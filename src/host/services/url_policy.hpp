#pragma once
// Which addresses the game will fetch or hand to the system launcher. Addresses come from
// settings, server answers (cross-promotion links) and the save file, so none is trusted.
//
// Every address must be plain ASCII in the character set of an address (RFC 3986: letters,
// digits, "-._~:/?#[]@!&'()*+,=" and "%" followed by two hex digits); control characters,
// spaces, quotes, back quotes, "|", "<>", "\\", "^", "{}", and also "$" and ";" (which only a
// shell gives meaning) are refused, as is a leading "-" (it would read as a launcher option).
// Schemes compare case-insensitively.

#include <string_view>

#include "util/result.hpp"

namespace hs {

class UrlPolicy {
 public:
  static constexpr std::size_t kMaxLength = 4096;  // bytes

  // http or https with a host.
  static Status CheckFetchable(std::string_view url);
  // http, https (with a host), mailto, market or itms-apps (with something after the scheme).
  static Status CheckOpenable(std::string_view url);

  // Lower-case scheme of `url`, empty when it has none.
  static std::string_view SchemeOf(std::string_view url);

  // `url` made safe to quote in a log line: control and non-ASCII bytes become "?", and it is
  // cut to 200 bytes.
  static std::string ForLog(std::string_view url);
};

}  // namespace hs
