#include "progression/save_text_writer.hpp"

#include <charconv>
#include <cmath>

#include "util/json.hpp"

namespace hs {

namespace {

constexpr int kIndentStep = 4;  // spaces per nesting level, as the library's pretty form
constexpr std::string_view kSpaces = "        ";  // two levels, the deepest a save reaches

bool NeedsLibrary(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  }
  return false;
}

}  // namespace

void SaveTextWriter::Indent(int levels) {
  _out.append(kSpaces.substr(0, static_cast<std::size_t>(levels * kIndentStep)));
}

void SaveTextWriter::BeginObject() {
  _out += '{';
  _firstMember = true;
}

void SaveTextWriter::OpenKey(std::string_view key) {
  _out.append(_firstMember ? "\n" : ",\n");
  _firstMember = false;
  Indent(1);
  _out += '"';
  // Keys are the record's member names: plain ASCII identifiers, nothing to escape.
  _out.append(key);
}

void SaveTextWriter::CloseKey() {
  _out.append("\": ");
}

void SaveTextWriter::EndObject() {
  _out.append("\n}");
}

void SaveTextWriter::Int(std::int64_t value) {
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  _out.append(digits, static_cast<std::size_t>(end - digits));
}

void SaveTextWriter::Float(float value) {
  if (!std::isfinite(value)) {
    _out.append("null");
    return;
  }
  // The library's own shortest round-trip writer for its single-precision numbers, so a float
  // reads the same ("0.75", "1e-07", "0.0") as it always has in the file.
  char digits[64];
  const char* end = nlohmann::detail::to_chars(digits, digits + sizeof digits, value);
  _out.append(digits, static_cast<std::size_t>(end - digits));
}

void SaveTextWriter::Bool(bool value) {
  _out.append(value ? "true" : "false");
}

void SaveTextWriter::String(std::string_view value) {
  if (NeedsLibrary(value)) {
    _out.append(JsonToText(Json(std::string(value))));
    return;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  _out += '"';
  std::size_t plainFrom = 0;  // start of the run of bytes copied as they are
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    _out.append(value.substr(plainFrom, i - plainFrom));
    plainFrom = i + 1;
    switch (c) {
      case '"':
        _out.append("\\\"");
        break;
      case '\\':
        _out.append("\\\\");
        break;
      case '\b':
        _out.append("\\b");
        break;
      case '\t':
        _out.append("\\t");
        break;
      case '\n':
        _out.append("\\n");
        break;
      case '\f':
        _out.append("\\f");
        break;
      case '\r':
        _out.append("\\r");
        break;
      default: {
        const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0x0F]};
        _out.append(escape, sizeof escape);
      }
    }
  }
  _out.append(value.substr(plainFrom));
  _out += '"';
}

template <class T, class WriteOne>
void SaveTextWriter::Array(std::span<const T> values, WriteOne writeOne) {
  if (values.empty()) {
    _out.append("[]");
    return;
  }
  _out += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    _out.append(i == 0 ? "\n" : ",\n");
    Indent(2);
    writeOne(values[i]);
  }
  _out += '\n';
  Indent(1);
  _out += ']';
}

void SaveTextWriter::IntArray(std::span<const int> values) {
  Array(values, [this](int v) { Int(v); });
}

void SaveTextWriter::BoolArray(std::span<const bool> values) {
  Array(values, [this](bool v) { Bool(v); });
}

}  // namespace hs
