#pragma once
// Base of the UI controls a pointer works (Button now; sliders, toggles, drop-downs and text
// fields derive from it later). It owns the interactable flag and the look of the control's
// state through a colour tint on its target graphic (the Graphic on the same object, found
// when needed, unless SetTargetGraphic chose one):
//
//   Normal   NormalColor            Pressed   PressedColor (pointer held down on it)
//   Disabled DisabledColor (dimmed: not interactable itself or through a CanvasGroup)
//
// The tint follows at once on every change, and each frame (for canvas-group changes).

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "host/ui/event_handlers.hpp"
#include "util/color.hpp"

namespace hs {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Pressed, Disabled };

  struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
    float colorMultiplier = 1.0f;  // scales the chosen colour
  };

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  // Interactable itself, and every canvas group above allows interaction.
  bool IsInteractable() const;

  Transition GetTransition() const { return _transition; }
  void SetTransition(Transition transition);
  const ColorBlock& Colors() const { return _colors; }
  void SetColors(const ColorBlock& colors);
  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  SelectionState CurrentState() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;

  void OnEnable() override { RefreshLook(); }
  void OnDisable() override;
  void Update() override { RefreshLook(); }

 protected:
  Selectable();
  void RefreshLook();

 private:
  ComponentHandle<Graphic> _targetGraphic;
  ColorBlock _colors{};
  Transition _transition = Transition::ColorTint;
  bool _interactable = true;
  bool _pressed = false;
  bool _targetChosen = false;  // SetTargetGraphic was called; otherwise the own Graphic
};

}  // namespace hs
