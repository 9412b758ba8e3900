#pragma once
// Builds one JSON Lines record into a caller's string, appending, with no allocation once the
// string has room. Used by the trace and the headless summary, which are written every frame.
//
//   JsonLine line(out);
//   line.Begin().Key("frame").Int(12).Key("player").BeginArray().Float(x).Float(y).EndArray();
//   line.End();  // "}\n"
//
// Floats are written in their shortest round-trip form (0.1f -> 0.1), so equal values always
// give equal text; NaN and infinities are written as null. Strings are escaped (quotes,
// backslashes and control characters); well-formed UTF-8 passes through unchanged and any byte
// that is not part of it becomes U+FFFD, so every line is valid JSON whatever a log line holds.

#include <cstdint>
#include <string>
#include <string_view>

namespace hs {

class JsonLine {
 public:
  explicit JsonLine(std::string& out) : _out(out) {}

  JsonLine& Begin();
  // Closes the object and the line.
  void End();

  JsonLine& Key(std::string_view key);
  JsonLine& Int(std::int64_t value);
  JsonLine& Float(float value);
  JsonLine& Double(double value);
  JsonLine& Bool(bool value);
  JsonLine& String(std::string_view value);
  // `value` with every occurrence of `from` (when not empty) written as `to`.
  JsonLine& StringReplacing(std::string_view value, std::string_view from, std::string_view to);
  JsonLine& Null();
  JsonLine& BeginArray();
  JsonLine& EndArray();
  JsonLine& BeginObject();
  JsonLine& EndObject();

  // Appends `text` to `out` as a JSON string literal.
  static void AppendEscaped(std::string& out, std::string_view text);
  // The same without the quotes.
  static void AppendEscapedBody(std::string& out, std::string_view text);

 private:
  // A comma before every value but the first of an array, and before every key but the first.
  void Separate();

  std::string& _out;
  bool _first = true;     // nothing written yet in the innermost array or object
  bool _afterKey = false;  // the next value belongs to the key just written
};

}  // namespace hs
