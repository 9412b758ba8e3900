#pragma once
// A small text format of `key = value` lines grouped in sections, used by the sound files:
//
//   # a comment; blank lines are ignored, and so is anything after " #" on a line
//   length = 0.3            keys before the first section belong to the unnamed top section
//   [voice]                 a section with a kind ...
//   wave = sine
//   [track melody]          ... and an optional name
//   notes = C4 . E4 .       a key may repeat; readers decide whether repeats add up
//
// Keys and section kinds are case-sensitive. Every entry keeps its line number so that readers
// can report "file:line: message".

#include <string>
#include <string_view>
#include <vector>

namespace hs {

class KeyValueText {
 public:
  struct Entry {
    std::string key;
    std::string value;  // trimmed; may be empty
    int line = 0;
  };
  struct Section {
    std::string kind;  // "" for the top section
    std::string name;  // "" when the header gives none
    int line = 0;      // of the header; 0 for the top section
    std::vector<Entry> entries;
  };

  // Splits `text` into sections; malformed lines become errors ("file:line: message") and are
  // left out. The top section always exists, first.
  static KeyValueText Parse(std::string_view text, std::string_view fileName);

  const std::vector<Section>& Sections() const { return _sections; }
  const std::vector<std::string>& Errors() const { return _errors; }

 private:
  std::vector<Section> _sections;
  std::vector<std::string> _errors;
};

}  // namespace hs
