#pragma once
// Writes the save file's JSON straight into a caller's text buffer, byte for byte as the JSON
// library's pretty form would print it (four-space indent, "\n" line ends, ": " after a key,
// arrays one element per line, "[]" when empty), so the file needs no JSON document and, once the
// buffer has grown to a record's size, no allocation at all.
//
// Scope: one flat object of numbers, bools, strings and arrays of numbers or bools, with at
// least one member. Numbers use the library's own shortest round-trip form (floats included, a
// non-finite float is null). Strings get the library's escapes; one holding a byte beyond ASCII
// is handed to the library itself, which also replaces invalid UTF-8 the way it always has
// (the game's own strings never take that path).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace hs {

class SaveTextWriter {
 public:
  // Appends to `out`; clearing it first is the caller's choice.
  explicit SaveTextWriter(std::string& out) : _out(out) {}

  void BeginObject();
  // The separator, the indent and the quoted key with ": ". OpenKey stops right after the
  // key's name (before its closing quote); CloseKey writes the rest.
  void Key(std::string_view key) {
    OpenKey(key);
    CloseKey();
  }
  void OpenKey(std::string_view key);
  void CloseKey();
  // Ends the object; at least one member must have been written.
  void EndObject();

  void Int(std::int64_t value);
  void Float(float value);
  void Bool(bool value);
  void String(std::string_view value);
  void IntArray(std::span<const int> values);
  void BoolArray(std::span<const bool> values);

 private:
  template <class T, class WriteOne>
  void Array(std::span<const T> values, WriteOne writeOne);
  void Indent(int levels);

  std::string& _out;
  bool _firstMember = true;
};

}  // namespace hs
