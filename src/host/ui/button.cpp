/*
 * Calls the click listeners if the button may be used; pointer clicks also go through Press.
 */
#include "host/ui/button.hpp"

namespace hs {

void Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  _onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& /*data*/) {
  Press();
}

}  // namespace hs
