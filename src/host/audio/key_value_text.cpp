/*
 * Splits text into sections and entries in one pass, line by line. Parse strips the comment, trims
 * the rest and treats it as a section header if it starts with '[', or else as a key and value.
 * Entries go to the section opened last, so their order in the text is kept. A malformed line adds
 * a message to the errors and parsing goes on, so one pass can report several.
 */
#include "host/audio/key_value_text.hpp"

namespace hs {
namespace {

std::string_view Trim(std::string_view s) {
  // The carriage return counts as blank so that lines ending in CR LF parse like those ending in
  // LF.
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// Drops a trailing " # comment" (a '#' right after a blank, or at the start).
std::string_view StripComment(std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    // Asking for a blank before '#' keeps the sharp in `notes = F#3` from starting a comment.
    if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
  }
  return s;
}

bool IsKeyChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsKey(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!IsKeyChar(c)) return false;
  }
  return true;
}

}  // namespace

KeyValueText KeyValueText::Parse(std::string_view text, std::string_view fileName) {
  KeyValueText result;
  result._sections.push_back({});
  const auto fail = [&](int line, std::string_view message) {
    result._errors.push_back(std::string(fileName) + ":" + std::to_string(line) + ": " +
                             std::string(message));
  };
  int lineNumber = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    const std::size_t newline = text.find('\n', pos);
    const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
    const std::string_view line = Trim(StripComment(text.substr(pos, end - pos)));
    ++lineNumber;
    pos = end + 1;
    if (line.empty()) {
      if (newline == std::string_view::npos) break;
      continue;
    }
    if (line.front() == '[') {
      // A header without its closing bracket yields an empty kind, which IsKey refuses below.
      const std::string_view inner = line.back() == ']' ? Trim(line.substr(1, line.size() - 2))
                                                        : std::string_view{};
      const std::size_t space = inner.find_first_of(" \t");
      const std::string_view kind = inner.substr(0, space);
      const std::string_view name =
          space == std::string_view::npos ? std::string_view{} : Trim(inner.substr(space));
      if (!IsKey(kind) || (!name.empty() && !IsKey(name))) {
        fail(lineNumber, "section header must look like [kind] or [kind name]");
      } else {
        result._sections.push_back({std::string(kind), std::string(name), lineNumber, {}});
      }
    } else {
      // Only the first '=' splits the line, so a value may itself contain one.
      const std::size_t equals = line.find('=');
      const std::string_view key =
          equals == std::string_view::npos ? line : Trim(line.substr(0, equals));
      if (equals == std::string_view::npos || !IsKey(key)) {
        fail(lineNumber, "expected `key = value`");
      } else {
        result._sections.back().entries.push_back(
            {std::string(key), std::string(Trim(line.substr(equals + 1))), lineNumber});
      }
    }
    if (newline == std::string_view::npos) break;
  }
  return result;
}

}  // namespace hs
