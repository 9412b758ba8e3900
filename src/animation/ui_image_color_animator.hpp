#pragma once
// A colour flash of its own image; see graphic_color_animator.hpp.

#include "animation/graphic_color_animator.hpp"
#include "host/ui/image.hpp"

namespace hs {

class UIImageColorAnimator : public GraphicColorAnimator<Image> {};

}  // namespace hs
