#pragma once
// A colour flash of its own text label; see graphic_color_animator.hpp.

#include "animation/graphic_color_animator.hpp"
#include "host/ui/text.hpp"

namespace hs {

class UITextColorAnimator : public GraphicColorAnimator<Text> {};

}  // namespace hs
