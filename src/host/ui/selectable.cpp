/*
 * Folds an interactable flag, a pressed flag and the canvas groups above into one of three states
 * and tints a target graphic to match. Setters and pointer handlers change a field and then call
 * RefreshLook, which asks CurrentState for the state and writes the colour.
 */
#include "host/ui/selectable.hpp"

#include "host/ui/canvas_group.hpp"
#include "host/ui/graphic.hpp"
#include "host/core/scene_object.hpp"

namespace hs {

Selectable::Selectable() : _targetGraphic(Object().GetComponent<Graphic>()) {}

void Selectable::SetInteractable(bool interactable) {
  _interactable = interactable;
  // Drops a press in progress, so the control does not come back as Pressed when it is made
  // interactable again.
  if (!interactable) _pressed = false;
  RefreshLook();
}

bool Selectable::IsInteractable() const {
  return _interactable && CanvasGroup::EffectOn(Object()).interactable;
}

void Selectable::SetTransition(Transition transition) {
  if (transition == Transition::None) {
    // RefreshLook does nothing under None, so without this reset the last state's colour would
    // stay on the graphic.
    if (Graphic* g = _targetGraphic.Get()) g->SetTint(Color::White());
  }
  _transition = transition;
  RefreshLook();
}

void Selectable::SetColors(const ColorBlock& colors) {
  _colors = colors;
  RefreshLook();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  if (Graphic* old = _targetGraphic.Get(); old != nullptr && old != graphic) {
    old->SetTint(Color::White());
  }
  _targetGraphic = ComponentHandle<Graphic>(graphic);
  // A null choice counts too: it keeps RefreshLook from falling back to the object's own Graphic.
  _targetChosen = true;
  RefreshLook();
}

Selectable::SelectionState Selectable::CurrentState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  return _pressed ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData& /*data*/) {
  if (!IsInteractable()) return;
  _pressed = true;
  RefreshLook();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
  _pressed = false;
  RefreshLook();
}

void Selectable::OnDisable() {
  _pressed = false;
  if (_transition == Transition::ColorTint) {
    if (Graphic* g = _targetGraphic.Get()) g->SetTint(Color::White());
  }
}

void Selectable::RefreshLook() {
  if (_transition != Transition::ColorTint) return;
  if (!_targetChosen && !_targetGraphic) {
    _targetGraphic = ComponentHandle<Graphic>(Object().GetComponent<Graphic>());
  }
  Graphic* g = _targetGraphic.Get();
  if (g == nullptr) return;
  Color c = _colors.normalColor;
  switch (CurrentState()) {
    case SelectionState::Normal:
      break;
    case SelectionState::Pressed:
      c = _colors.pressedColor;
      break;
    case SelectionState::Disabled:
      c = _colors.disabledColor;
      break;
  }
  const float m = _colors.colorMultiplier;
  // Alpha is scaled as well: a multiplier of 0.5 turns the default disabled alpha of 0.5 into
  // 0.25.
  g->SetTint({c.r * m, c.g * m, c.b * m, c.a * m});
}

}  // namespace hs
