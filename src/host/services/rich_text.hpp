#pragma once
// Rich-text tags in label strings, parsed into styled runs.
//
// Tags: `<#RRGGBBAA>` (also `<#RRGGBB>`, `<#RGB>`, `<#RGBA>` and `<color=#...>`) ... `</color>`,
// `<b>` ... `</b>`, `<size=N>` ... `</size>` (N in text pixels; `N%` scales the current size).
// Tags nest; a closing tag returns to the style before its opening tag, and a closing tag with
// nothing open is dropped. Anything between `<` and `>` that is not one of these, or a tag whose
// value does not parse, stays in the text literally.

#include <string_view>
#include <vector>

#include "util/color.hpp"

namespace hs {

// A stretch of text in one style. `text` points into the parsed string, so a run is valid only
// while that string is.
struct RichTextRun {
  std::string_view text;
  Color color = Color::White();
  float size = 16.0f;  // text pixels
  bool bold = false;
};

struct RichTextStyle {
  Color color = Color::White();
  float size = 16.0f;  // text pixels
  bool bold = false;
};

class RichText {
 public:
  // Deepest nesting per tag kind; an opening tag beyond it stays literal.
  static constexpr int kMaxDepth = 16;

  // Replaces `out` with the runs of `text` (empty runs are skipped). Allocates only when `out`
  // must grow. With `richText` false the whole text is one run in `base`.
  static void Parse(std::string_view text, const RichTextStyle& base,
                    std::vector<RichTextRun>& out, bool richText = true);

  // Parses "RRGGBBAA", "RRGGBB", "RGBA" or "RGB" (hex digits, no '#'); false if malformed.
  static bool ParseHexColor(std::string_view hex, Color& out);
};

}  // namespace hs
