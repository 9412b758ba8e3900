/*
 * Estimates text width and line metrics by multiplying the font size by fixed ratios.
 */
#include "platform/headless/approximate_text_measurer.hpp"

namespace hs {

float ApproximateTextMeasurer::Width(std::string_view text, float size, bool bold) {
  int codePoints = 0;
  for (const char c : text) {
    // UTF-8 continuation bytes are 10xxxxxx, so a two-byte "é" counts once.
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++codePoints;  // not a continuation
  }
  return static_cast<float>(codePoints) * size * (bold ? kBoldAdvance : kAdvance);
}

FontMetrics ApproximateTextMeasurer::Metrics(float size, bool /*bold*/) {
  return {.ascent = size * kAscent, .descent = size * kDescent, .lineHeight = size * kLineHeight};
}

}  // namespace hs
