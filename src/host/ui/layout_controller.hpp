#pragma once
// A component that sets rect sizes and positions in the layout pass (layout_system.hpp): layout
// groups place their children, content-size fitters size their own rect. The pass visits every
// active, enabled controller in hierarchy order (on one object, fitters before groups) twice:
// first SetLayoutHorizontal on all of them, then SetLayoutVertical, so heights that depend on
// widths (wrapped text) see the widths of this pass.

#include <cstdint>

#include "host/core/component.hpp"

namespace hs {

class ITextMeasurer;

class LayoutController : public Component {
 public:
  ~LayoutController() override;

  // `text` measures labels; null when the pass has no measurer.
  virtual void SetLayoutHorizontal(ITextMeasurer* text) = 0;
  virtual void SetLayoutVertical(ITextMeasurer* text) = 0;
  // Controllers of their own rect (fitters) run before the groups on the same object.
  virtual bool ControlsOwnRect() const { return false; }

  // Moves whenever a controller is freed, for lists of controllers kept across frames.
  static std::uint64_t FreedCount() { return _freed; }

 private:
  static inline std::uint64_t _freed = 0;
};

}  // namespace hs
