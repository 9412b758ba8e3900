#pragma once
// Text operations shared by every part of the game. Texts are UTF-8; none of the operations
// changes its input. "Characters" below are Unicode code points, so no cut or reversal ever splits
// a multi-byte character.

#include <string>
#include <string_view>

namespace hs {

class StringExtension {
 public:
  StringExtension() = delete;

  // Every Unicode white-space character removed (space, tab, line breaks, vertical tab, form feed,
  // next line, no-break space and the other space, line and paragraph separators).
  static std::string RemoveWhiteSpaces(std::string_view str);
  // Every run of one or more white-space characters replaced by a single space.
  static std::string ConvertMultipleSpacesToSingleSpace(std::string_view str);

  // The four cuts share one rule: when `input` is empty, absent, or its occurrence starts the text,
  // `str` comes back unchanged. "After" keeps everything up to and including the occurrence;
  // "Before" keeps everything after it.
  static std::string RemoveEverythingAfterFirst(std::string_view str, std::string_view input);
  static std::string RemoveEverythingBeforeFirst(std::string_view str, std::string_view input);
  static std::string RemoveEverythingAfterLast(std::string_view str, std::string_view input);
  static std::string RemoveEverythingBeforeLast(std::string_view str, std::string_view input);

  // The first index + 1 characters; the whole text when it is not longer; empty for index < 0.
  static std::string TruncateAfterIndex(std::string_view str, int index);
  // The characters in reverse order (each multi-byte character stays intact).
  static std::string Reverse(std::string_view str);

  // True for a missing (null) or empty text.
  static bool IsNullOrEmpty(const std::string* str) { return str == nullptr || str->empty(); }
  static bool IsNullOrEmpty(std::string_view str) { return str.empty(); }

  // Number of bytes of the white-space character starting at `pos`, or 0 when there is none.
  static std::size_t WhiteSpaceLengthAt(std::string_view str, std::size_t pos);
};

}  // namespace hs
