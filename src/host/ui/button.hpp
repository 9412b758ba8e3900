#pragma once
// A clickable control: a click (pointer down and up on it, see event_system.hpp) on an active,
// enabled, interactable button calls its OnClick listeners. Clicks on a button that is not
// interactable are swallowed (and it looks dimmed, see selectable.hpp).
//
//   auto& button = object.AddComponent<Button>();
//   button.OnClick().AddListener([this] { DisplayUIGame(); });

#include "host/ui/event_handlers.hpp"
#include "host/ui/selectable.hpp"
#include "host/ui/ui_event.hpp"

namespace hs {

class Button : public Selectable, public IPointerClickHandler {
 public:
  using ButtonClickedEvent = UiEvent<>;

  ButtonClickedEvent& OnClick() { return _onClick; }

  // Clicks the button as a pointer would (nothing when it is inactive or not interactable).
  void Press();

  void OnPointerClick(PointerEventData& data) override;

 private:
  ButtonClickedEvent _onClick;
};

}  // namespace hs
