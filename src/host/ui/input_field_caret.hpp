#pragma once
// The caret of an InputField: a layout controller on the caret's own object (a child of the
// field's text) that, in the layout pass, puts it just after the text's last character, as tall
// as the font size and centred on the text's rect vertically, following the text's alignment.

#include "host/ui/layout_controller.hpp"

namespace hs {

class RectTransform;
class Text;

class InputFieldCaret : public LayoutController {
 public:
  // `text` is the label the caret follows (the caret's object is its child).
  explicit InputFieldCaret(Text& text);

  void SetLayoutHorizontal(ITextMeasurer* measurer) override;
  void SetLayoutVertical(ITextMeasurer* /*measurer*/) override {}
  bool ControlsOwnRect() const override { return true; }

 private:
  Text* _text;
  RectTransform* _rect;
};

}  // namespace hs
