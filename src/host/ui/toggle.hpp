#pragma once
// An on/off switch: a click on an interactable toggle flips IsOn. Its graphic (a check mark,
// chosen by whoever builds it) is enabled while it is on, so the state shows at a glance.
// OnValueChanged is told every change of IsOn (SetIsOnWithoutNotify tells nobody).

#include "host/core/component_handle.hpp"
#include "host/ui/event_handlers.hpp"
#include "host/ui/selectable.hpp"
#include "host/ui/ui_event.hpp"

namespace hs {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  using ToggleEvent = UiEvent<bool>;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Graphic* GetGraphic() const { return _graphic.Get(); }
  void SetGraphic(Graphic* graphic);
  ToggleEvent& OnValueChanged() { return _onValueChanged; }

  void OnPointerClick(PointerEventData& data) override;

 private:
  void ShowState();

  ComponentHandle<Graphic> _graphic;
  bool _isOn = true;
  ToggleEvent _onValueChanged;
};

}  // namespace hs
