#pragma once
// Measures text the way the renderer will draw it, so UI code can size and lay out labels.
// The SDL backend measures with its fonts; the headless backend approximates.

#include <string_view>

namespace hs {

struct FontMetrics {
  float ascent = 0.0f;      // pixels above the baseline
  float descent = 0.0f;     // pixels below the baseline (positive)
  float lineHeight = 0.0f;  // pixels from one baseline to the next
};

class ITextMeasurer {
 public:
  virtual ~ITextMeasurer() = default;
  // Advance width in pixels of UTF-8 `text` on one line at `size` text pixels.
  virtual float Width(std::string_view text, float size, bool bold) = 0;
  virtual FontMetrics Metrics(float size, bool bold) = 0;
};

}  // namespace hs
