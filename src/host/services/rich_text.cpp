/*
 * Turns tagged label text into styled runs that point into the original string. Parse finds tag
 * candidates from left to right and gives each to ApplyTag, which changes the current style or
 * refuses the tag. Opening tags save the old value on a stack and closing tags restore it; colour,
 * size and bold have separate stacks, so closing one kind leaves the others alone. A run is
 * emitted when a tag is accepted and at the end of the text, so refused tags stay inside the
 * surrounding run.
 */
#include "host/services/rich_text.hpp"

#include <charconv>

namespace hs {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A fixed-depth stack of saved values; no allocation while parsing.
template <typename T>
class StyleStack {
 public:
  bool Push(T value) {
    if (_depth == RichText::kMaxDepth) return false;
    _values[_depth++] = value;
    return true;
  }
  // The value saved by the matching push, or `fallback` when nothing is open.
  T Pop(T fallback) { return _depth == 0 ? fallback : _values[--_depth]; }

 private:
  T _values[RichText::kMaxDepth]{};
  int _depth = 0;
};

// Reads a size such as 24, 24px or 50%. A percentage applies to the current size, so 50% within
// size 32 gives 16. On failure `out` is left as it was.
bool ParseSize(std::string_view value, float current, float& out) {
  bool percent = false;
  if (value.ends_with('%')) {
    percent = true;
    value.remove_suffix(1);
  } else if (value.ends_with("px")) {
    value.remove_suffix(2);
  }
  if (value.empty()) return false;
  float number = 0.0f;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The number must use up the whole value, so 12abc fails. The negated comparison also turns away
  // NaN, which a plain `number <= 0` test would let through.
  if (ec != std::errc() || end != value.data() + value.size() || !(number > 0.0f)) return false;
  out = percent ? current * number / 100.0f : number;
  return true;
}

struct ParseState {
  RichTextStyle style;
  RichTextStyle base;
  StyleStack<Color> colors;
  StyleStack<float> sizes;
  StyleStack<bool> bolds;
};

// Applies `tag` (the text between '<' and '>') to the state; false leaves the tag literal.
bool ApplyTag(std::string_view tag, ParseState& s) {
  if (tag == "b") {
    if (!s.bolds.Push(s.style.bold)) return false;
    s.style.bold = true;
    return true;
  }
  if (tag == "/b") {
    s.style.bold = s.bolds.Pop(s.base.bold);
    return true;
  }
  if (tag == "/color") {
    s.style.color = s.colors.Pop(s.base.color);
    return true;
  }
  if (tag == "/size") {
    s.style.size = s.sizes.Pop(s.base.size);
    return true;
  }
  std::string_view hex;
  if (tag.starts_with('#')) {
    hex = tag.substr(1);
  } else if (tag.starts_with("color=#")) {
    hex = tag.substr(7);
  }
  if (!hex.empty()) {
    Color c;
    // Parsing comes before the push, so a malformed colour leaves both the stack and the style
    // untouched.
    if (!RichText::ParseHexColor(hex, c)) return false;
    if (!s.colors.Push(s.style.color)) return false;
    s.style.color = c;
    return true;
  }
  if (tag.starts_with("size=")) {
    float size = 0.0f;
    if (!ParseSize(tag.substr(5), s.style.size, size)) return false;
    if (!s.sizes.Push(s.style.size)) return false;
    s.style.size = size;
    return true;
  }
  return false;
}

void Emit(std::string_view text, const RichTextStyle& style, std::vector<RichTextRun>& out) {
  if (text.empty()) return;
  out.push_back({.text = text, .color = style.color, .size = style.size, .bold = style.bold});
}

}  // namespace

bool RichText::ParseHexColor(std::string_view hex, Color& out) {
  const std::size_t n = hex.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  const bool shortForm = n <= 4;
  const std::size_t channels = shortForm ? n : n / 2;
  // Alpha keeps this 1 when the text gives only three channels.
  float values[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < channels; ++i) {
    int v = 0;
    if (shortForm) {
      const int d = HexDigit(hex[i]);
      if (d < 0) return false;
      // Multiplying by 17 repeats the digit: F gives 255, and 8 gives 136, the same as 88 in the
      // long form.
      v = d * 17;
    } else {
      const int hi = HexDigit(hex[2 * i]);
      const int lo = HexDigit(hex[2 * i + 1]);
      if (hi < 0 || lo < 0) return false;
      v = hi * 16 + lo;
    }
    values[i] = static_cast<float>(v) / 255.0f;
  }
  out = Color(values[0], values[1], values[2], values[3]);
  return true;
}

void RichText::Parse(std::string_view text, const RichTextStyle& base,
                     std::vector<RichTextRun>& out, bool richText) {
  out.clear();
  if (!richText) {
    Emit(text, base, out);
    return;
  }
  ParseState s;
  s.style = base;
  s.base = base;
  std::size_t runStart = 0;  // start of the text not yet emitted
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('<', pos);
    if (open == std::string_view::npos) break;
    const std::size_t close = text.find('>', open + 1);
    // With no closing bracket after this point, no later tag can be complete either, so the rest
    // is plain text.
    if (close == std::string_view::npos) break;
    // A '<' inside the candidate starts a new candidate: "<<b>" keeps the first '<'.
    const std::size_t inner = text.find('<', open + 1);
    if (inner != std::string_view::npos && inner < close) {
      pos = inner;
      continue;
    }
    // ApplyTag overwrites the style, but the text in front of the tag still needs the old one,
    // hence the copy.
    const RichTextStyle before = s.style;
    if (ApplyTag(text.substr(open + 1, close - open - 1), s)) {
      Emit(text.substr(runStart, open - runStart), before, out);
      runStart = close + 1;
    }
    pos = close + 1;
  }
  Emit(text.substr(runStart), s.style, out);
}

}  // namespace hs
