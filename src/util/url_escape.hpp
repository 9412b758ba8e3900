#pragma once
// Escaping of text for use inside a web address.

#include <string>
#include <string_view>

namespace hs {

// Form escaping of the text's UTF-8 bytes: a space becomes "+"; a byte below 32 or above 126, and
// each of @ & ; : < > = ? " ' / \ ! # % + $ , { } | ^ [ ] `, becomes "%" and two lower-case hex
// digits; every other byte is copied. Base64 "+", "/" and "=" come out as %2b, %2f and %3d.
std::string UrlEscape(std::string_view text);

}  // namespace hs
