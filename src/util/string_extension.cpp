/*
 * Cuts, cleans and reverses UTF-8 text held as bytes. Two helpers do the decoding: one measures
 * the character at an offset, for truncating and reversing, and the other recognises white space
 * by its byte pattern. The four cuts search for a substring and share one test for returning the
 * text unchanged. Results are new strings, and malformed bytes are carried through rather than
 * rejected.
 */
#include "util/string_extension.hpp"

#include <cstdint>
#include <vector>

namespace hs {
namespace {

// Length of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t SequenceLength(std::string_view str, std::size_t pos) {
  const auto lead = static_cast<std::uint8_t>(str[pos]);
  std::size_t length = 1;
  // Lead bytes 0xF8 and above fall into the next branch and count as one; continuation bytes 0x80
  // to 0xBF match no branch and keep length 1.
  if (lead >= 0xF0 && lead <= 0xF7) {
    length = 4;
  } else if (lead >= 0xE0) {
    length = lead <= 0xEF ? 3 : 1;
  } else if (lead >= 0xC0) {
    length = 2;
  }
  // A sequence cut off by the end of the text, or lacking a continuation byte below, counts as a
  // single byte. The result is never 0, so loops that step by it always advance.
  if (pos + length > str.size()) return 1;
  for (std::size_t i = 1; i < length; ++i) {
    if ((static_cast<std::uint8_t>(str[pos + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

// Byte offset just past the first `count` characters (the text's size when it has fewer).
std::size_t OffsetAfterCharacters(std::string_view str, std::size_t count) {
  std::size_t pos = 0;
  for (std::size_t n = 0; n < count && pos < str.size(); ++n) pos += SequenceLength(str, pos);
  return pos;
}

std::string CutAfter(std::string_view str, std::size_t i, std::size_t inputLength) {
  return std::string(str.substr(0, i + inputLength));
}

std::string CutBefore(std::string_view str, std::size_t i, std::size_t inputLength) {
  return std::string(str.substr(i + inputLength));
}

// Must be asked before CutAfter or CutBefore, which add to i and need a real match position.
bool KeepsWhole(std::string_view input, std::size_t i) {
  return input.empty() || i == std::string_view::npos || i == 0;
}

}  // namespace

// pos must lie inside the text, since the first byte is read unchecked.
std::size_t StringExtension::WhiteSpaceLengthAt(std::string_view str, std::size_t pos) {
  const auto b0 = static_cast<std::uint8_t>(str[pos]);
  if ((b0 >= 0x09 && b0 <= 0x0D) || b0 == 0x20) return 1;
  const std::size_t left = str.size() - pos;
  // Two-byte spaces are handled before the three-byte length test, so one at the very end of the
  // text is still found.
  if (b0 == 0xC2 && left >= 2) {
    const auto b1 = static_cast<std::uint8_t>(str[pos + 1]);
    return (b1 == 0x85 || b1 == 0xA0) ? 2 : 0;  // next line, no-break space
  }
  if (left < 3) return 0;
  const auto b1 = static_cast<std::uint8_t>(str[pos + 1]);
  const auto b2 = static_cast<std::uint8_t>(str[pos + 2]);
  if (b0 == 0xE1) return (b1 == 0x9A && b2 == 0x80) ? 3 : 0;  // U+1680
  if (b0 == 0xE3) return (b1 == 0x80 && b2 == 0x80) ? 3 : 0;  // U+3000
  if (b0 != 0xE2) return 0;
  if (b1 == 0x80) {
    // U+2000..U+200A, U+2028, U+2029, U+202F
    const bool space = (b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF;
    return space ? 3 : 0;
  }
  return (b1 == 0x81 && b2 == 0x9F) ? 3 : 0;  // U+205F
}

std::string StringExtension::RemoveWhiteSpaces(std::string_view str) {
  std::string out;
  out.reserve(str.size());
  for (std::size_t pos = 0; pos < str.size();) {
    const std::size_t space = WhiteSpaceLengthAt(str, pos);
    if (space > 0) {
      pos += space;
    } else {
      // Copying byte by byte is enough: no white-space pattern begins with a continuation byte, so
      // the inside of a longer character can't match.
      out.push_back(str[pos]);
      ++pos;
    }
  }
  return out;
}

std::string StringExtension::ConvertMultipleSpacesToSingleSpace(std::string_view str) {
  std::string out;
  out.reserve(str.size());
  bool inRun = false;
  for (std::size_t pos = 0; pos < str.size();) {
    const std::size_t space = WhiteSpaceLengthAt(str, pos);
    if (space > 0) {
      // Runs at the ends shrink to one space rather than vanish: two spaces, "a", a tab and "b"
      // give " a b".
      if (!inRun) out.push_back(' ');
      inRun = true;
      pos += space;
    } else {
      inRun = false;
      out.push_back(str[pos]);
      ++pos;
    }
  }
  return out;
}

std::string StringExtension::RemoveEverythingAfterFirst(std::string_view str,
                                                        std::string_view input) {
  const std::size_t i = input.empty() ? std::string_view::npos : str.find(input);
  // For "a.b.c" and "." the cut keeps "a.".
  return KeepsWhole(input, i) ? std::string(str) : CutAfter(str, i, input.size());
}

std::string StringExtension::RemoveEverythingBeforeFirst(std::string_view str,
                                                         std::string_view input) {
  const std::size_t i = input.empty() ? std::string_view::npos : str.find(input);
  // For "a.b.c" and "." this leaves "b.c".
  return KeepsWhole(input, i) ? std::string(str) : CutBefore(str, i, input.size());
}

std::string StringExtension::RemoveEverythingAfterLast(std::string_view str,
                                                       std::string_view input) {
  // Searching from the end can change which rule applies: in ".a.b" the first dot starts the text
  // and would block the cut, but the last one gives ".a.".
  const std::size_t i = input.empty() ? std::string_view::npos : str.rfind(input);
  return KeepsWhole(input, i) ? std::string(str) : CutAfter(str, i, input.size());
}

std::string StringExtension::RemoveEverythingBeforeLast(std::string_view str,
                                                        std::string_view input) {
  const std::size_t i = input.empty() ? std::string_view::npos : str.rfind(input);
  // For "a.b.c" and "." this leaves "c"; a match at the very end leaves an empty string.
  return KeepsWhole(input, i) ? std::string(str) : CutBefore(str, i, input.size());
}

std::string StringExtension::TruncateAfterIndex(std::string_view str, int index) {
  if (index < 0) return {};
  // The cast comes before the + 1, so the largest int doesn't overflow. Index 1 in "abc" gives
  // "ab".
  return std::string(
      str.substr(0, OffsetAfterCharacters(str, static_cast<std::size_t>(index) + 1)));
}

std::string StringExtension::Reverse(std::string_view str) {
  std::vector<std::string_view> characters;
  characters.reserve(str.size());
  for (std::size_t pos = 0; pos < str.size();) {
    const std::size_t length = SequenceLength(str, pos);
    // The views point into str, so nothing is copied until the output is built. Bytes 61 C3 A9
    // become C3 A9 61. A combining mark is a character of its own here and ends up before its base
    // letter.
    characters.push_back(str.substr(pos, length));
    pos += length;
  }
  std::string out;
  out.reserve(str.size());
  for (auto it = characters.rbegin(); it != characters.rend(); ++it) out.append(*it);
  return out;
}

}  // namespace hs
