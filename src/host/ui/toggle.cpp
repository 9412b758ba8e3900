/*
 * Flips a stored flag on a click and enables or disables a graphic to match, then tells listeners.
 */
#include "host/ui/toggle.hpp"

#include "host/ui/graphic.hpp"

namespace hs {

void Toggle::SetIsOn(bool on) {
  if (on == _isOn) return;
  // The graphic is switched before listeners run, so they see flag and graphic agree.
  SetIsOnWithoutNotify(on);
  _onValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  _isOn = on;
  ShowState();
}

void Toggle::SetGraphic(Graphic* graphic) {
  _graphic = ComponentHandle<Graphic>(graphic);
  ShowState();
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::ShowState() {
  if (Graphic* g = _graphic.Get()) g->SetEnabled(_isOn);
}

}  // namespace hs
