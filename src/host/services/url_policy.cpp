/*
 * Decides whether an address may be fetched or opened, and prepares addresses for the log. Both
 * checks first pass the whole address through CheckCharacters, then read its scheme and compare a
 * lower-case copy with their own list. Web schemes go on to CheckWebAddress, which looks for a
 * host. Nothing is kept between calls, and a refusal is returned as an Error with its reason.
 */
#include "host/services/url_policy.hpp"

#include <array>
#include <string>

namespace hs {
namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsAllowedChar(char c) {
  if (IsAlpha(c) || IsDigit(c)) return true;
  constexpr std::string_view kAllowed = "-._~:/?#[]@!&'()*+,=%";
  return kAllowed.find(c) != std::string_view::npos;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The characters, the length and the percent escapes; independent of the scheme.
Status CheckCharacters(std::string_view url) {
  if (url.empty()) return Error{"empty address"};
  if (url.size() > UrlPolicy::kMaxLength) return Error{"address longer than 4096 bytes"};
  if (url.front() == '-') return Error{"address starts with '-'"};
  for (std::size_t i = 0; i < url.size(); ++i) {
    const char c = url[i];
    // Plain char may be signed, which would make bytes from 0x80 up negative and report them as
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return Error{"control character in address"};
    if (byte >= 0x80) return Error{"non-ASCII byte in address"};
    // Control and non-ASCII bytes have already been refused, so the character quoted in this
    // message is printable.
    if (!IsAllowedChar(c)) return Error{std::string("character '") + c + "' not allowed in address"};
    // The length test comes first so that the two reads stay inside the view: "%4" at the end of
    // an address is refused without reading past it.
    if (c == '%' && (i + 2 >= url.size() || !IsHex(url[i + 1]) || !IsHex(url[i + 2]))) {
      return Error{"'%' not followed by two hex digits"};
    }
  }
  return {};
}

// Expects `scheme` to be what SchemeOf returned for this url, so that skipping its size plus one
// lands just after the ':'.
Status CheckWebAddress(std::string_view url, std::string_view scheme) {
  const std::string_view rest = url.substr(scheme.size() + 1);
  if (!rest.starts_with("//")) return Error{"web address without '//'"};
  // The authority ends at the first '/', '?' or '#'. If there is none, the count is still huge
  // after subtracting 2 and substr cuts it to what remains.
  const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  const std::size_t at = authority.rfind('@');
  const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  if (host.empty() || host.front() == ':') return Error{"web address without a host"};
  return {};
}

}  // namespace

// Returns a view into `url` with its letter case unchanged, so callers lower it before comparing.
// A character that cannot be in a scheme ends the search, so "a/b:c" has none.
std::string_view UrlPolicy::SchemeOf(std::string_view url) {
  if (url.empty() || !IsAlpha(url.front())) return {};
  for (std::size_t i = 1; i < url.size(); ++i) {
    const char c = url[i];
    if (c == ':') return url.substr(0, i);
    if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return {};
  }
  return {};
}

Status UrlPolicy::CheckFetchable(std::string_view url) {
  if (Status chars = CheckCharacters(url); !chars) return chars;
  const std::string_view scheme = SchemeOf(url);
  const std::string lower = Lower(scheme);
  // An address without a scheme gives an empty string here and is refused by this same test.
  if (lower != "http" && lower != "https") {
    return Error{"scheme '" + lower + "' is not fetched (only http and https)"};
  }
  return CheckWebAddress(url, scheme);
}

Status UrlPolicy::CheckOpenable(std::string_view url) {
  if (Status chars = CheckCharacters(url); !chars) return chars;
  const std::string_view scheme = SchemeOf(url);
  if (scheme.empty()) return Error{"address without a scheme"};
  const std::string lower = Lower(scheme);
  if (lower == "http" || lower == "https") return CheckWebAddress(url, scheme);
  constexpr std::array<std::string_view, 3> kOthers = {"mailto", "market", "itms-apps"};
  for (std::string_view allowed : kOthers) {
    if (lower == allowed) {
      // "mailto:" is 7 bytes, the scheme's 6 plus the colon, so it is refused as having nothing
      // after it.
      if (url.size() == scheme.size() + 1) return Error{"nothing after '" + lower + ":'"};
      return {};
    }
  }
  return Error{"scheme '" + lower + "' is not opened"};
}

std::string UrlPolicy::ForLog(std::string_view url) {
  constexpr std::size_t kMax = 200;
  std::string out(url.substr(0, kMax));
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) c = '?';
  }
  if (url.size() > kMax) out += "...";
  return out;
}

}  // namespace hs
