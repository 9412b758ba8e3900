#pragma once
// Text measurements without a font: every code point advances a fixed share of the size, with
// proportions close to the game's font, so headless layouts break lines where the window would
// break them for ordinary text.

#include "host/services/text_measurer.hpp"

namespace hs {

class ApproximateTextMeasurer final : public ITextMeasurer {
 public:
  static constexpr float kAdvance = 0.56f;      // of the size, per code point
  static constexpr float kBoldAdvance = 0.63f;  // of the size, per code point
  static constexpr float kAscent = 0.93f;
  static constexpr float kDescent = 0.24f;
  static constexpr float kLineHeight = 1.17f;

  float Width(std::string_view text, float size, bool bold) override;
  FontMetrics Metrics(float size, bool bold) override;
};

}  // namespace hs
