/*
 * Writes JSON text token by token onto the caller's string. Every key and value first goes through
 * Separate, which decides from two flags whether a comma is due, and closing an array or object
 * resets the flags so that the enclosing container carries on correctly. No nesting stack is kept,
 * so balanced calls, and a key before each object member, are the caller's duty. Keys and string
 * values share one escaping loop.
 */
#include "testing/json_line.hpp"

#include <charconv>
#include <cmath>

namespace hs {

namespace {

template <class T>
void AppendNumber(std::string& out, T value) {
  // 32 bytes hold the longest results: 20 characters for the lowest int64 and 24 for a double in
  // shortest form. to_chars adds no terminator, so the text is appended by its range.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc{}) {
    out += "null";
    return;
  }
  out.append(buffer, end);
}

}  // namespace

// For Key("a").Int(1).Key("b") the first key clears _first, the number uses up _afterKey and gets
// no comma, and the second key finds both flags false and gets one.
void JsonLine::Separate() {
  if (_afterKey) {
    _afterKey = false;
    return;
  }
  if (!_first) _out += ',';
  _first = false;
}

JsonLine& JsonLine::Begin() {
  _out += '{';
  _first = true;
  _afterKey = false;
  return *this;
}

void JsonLine::End() { _out += "}\n"; }

JsonLine& JsonLine::Key(std::string_view key) {
  Separate();
  AppendEscaped(_out, key);
  _out += ':';
  _afterKey = true;
  return *this;
}

JsonLine& JsonLine::Int(std::int64_t value) {
  Separate();
  AppendNumber(_out, value);
  return *this;
}

JsonLine& JsonLine::Float(float value) {
  Separate();
  // to_chars would spell these "nan" or "inf", which JSON does not have.
  if (!std::isfinite(value)) {
    _out += "null";
  } else {
    AppendNumber(_out, value == 0.0f ? 0.0f : value);  // -0 reads as 0
  }
  return *this;
}

JsonLine& JsonLine::Double(double value) {
  Separate();
  if (!std::isfinite(value)) {
    _out += "null";
  } else {
    AppendNumber(_out, value == 0.0 ? 0.0 : value);
  }
  return *this;
}

JsonLine& JsonLine::Bool(bool value) {
  Separate();
  _out += value ? "true" : "false";
  return *this;
}

JsonLine& JsonLine::String(std::string_view value) {
  Separate();
  AppendEscaped(_out, value);
  return *this;
}

JsonLine& JsonLine::Null() {
  Separate();
  _out += "null";
  return *this;
}

JsonLine& JsonLine::BeginArray() {
  Separate();
  _out += '[';
  _first = true;
  return *this;
}

JsonLine& JsonLine::EndArray() {
  _out += ']';
  // The container around this array now holds at least one entry, even if the array was empty, so
  // whatever follows needs a comma.
  _first = false;
  return *this;
}

JsonLine& JsonLine::BeginObject() {
  Separate();
  _out += '{';
  _first = true;
  return *this;
}

JsonLine& JsonLine::EndObject() {
  _out += '}';
  _first = false;
  return *this;
}

JsonLine& JsonLine::StringReplacing(std::string_view value, std::string_view from,
                                    std::string_view to) {
  Separate();
  _out += '"';
  // Matching is done on the raw text before escaping, and goes on after each match, so text put in
  // by `to` is not searched again. An empty `from` would match at 0 forever, hence the loop
  // condition.
  while (!from.empty()) {
    const std::size_t at = value.find(from);
    if (at == std::string_view::npos) break;
    AppendEscapedBody(_out, value.substr(0, at));
    AppendEscapedBody(_out, to);
    value.remove_prefix(at + from.size());
  }
  AppendEscapedBody(_out, value);
  _out += '"';
  return *this;
}

void JsonLine::AppendEscaped(std::string& out, std::string_view text) {
  out += '"';
  AppendEscapedBody(out, text);
  out += '"';
}

namespace {

// Length of the well-formed UTF-8 sequence at the start of `text` (1..4), or 0 when the bytes
// there are not one (a stray continuation byte, an overlong form, a surrogate, a cut sequence).
std::size_t Utf8SequenceLength(std::string_view text) {
  // Needs at least one byte in `text`.
  const auto b0 = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  unsigned char lo = 0x80;
  unsigned char hi = 0xbf;
  if (b0 >= 0xc2 && b0 <= 0xdf) {
    length = 2;
  } else if (b0 >= 0xe0 && b0 <= 0xef) {
    length = 3;
    // Only the second byte's range narrows: after e0 it starts at a0 (U+0800, no overlong forms),
    // and after ed it stops at 9f (U+D7FF, just below the surrogates).
    if (b0 == 0xe0) lo = 0xa0;
    if (b0 == 0xed) hi = 0x9f;
  } else if (b0 >= 0xf0 && b0 <= 0xf4) {
    length = 4;
    if (b0 == 0xf0) lo = 0x90;
    if (b0 == 0xf4) hi = 0x8f;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < (i == 1 ? lo : 0x80) || b > (i == 1 ? hi : 0xbf)) return 0;
  }
  return length;
}

}  // namespace

void JsonLine::AppendEscapedBody(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      const std::size_t length = Utf8SequenceLength(text.substr(i));
      if (length == 0) {
        out += "\\ufffd";  // not UTF-8: the replacement character, so the line stays JSON
        // Only the one bad byte is skipped, so a lead byte followed by a plain "A" gives the
        // replacement and then the "A".
        ++i;
      } else {
        out.append(text.data() + i, length);
        i += length;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += kHex[byte >> 4];
          out += kHex[byte & 0xf];
        } else {
          out += c;
        }
    }
  }
}

}  // namespace hs
