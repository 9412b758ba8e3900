#pragma once
// Sizes its own rect to what its content asks for (layout_element.hpp), axis by axis: a panel
// that grows with its lines, a label as wide as its text. It sets the size along the axis with
// the current anchors (so anchors that stretch on that axis make the size relative); the pivot
// stays put, so a top pivot grows the rect downwards.

#include "host/ui/layout_controller.hpp"

namespace hs {

class RectTransform;

class ContentSizeFitter : public LayoutController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter();

  FitMode HorizontalFit() const { return _fit[0]; }
  void SetHorizontalFit(FitMode fit) { _fit[0] = fit; }
  FitMode VerticalFit() const { return _fit[1]; }
  void SetVerticalFit(FitMode fit) { _fit[1] = fit; }

  void SetLayoutHorizontal(ITextMeasurer* text) override { Fit(0, text); }
  void SetLayoutVertical(ITextMeasurer* text) override { Fit(1, text); }
  bool ControlsOwnRect() const override { return true; }

 private:
  void Fit(int axis, ITextMeasurer* text);

  RectTransform* _rect;
  FitMode _fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace hs
