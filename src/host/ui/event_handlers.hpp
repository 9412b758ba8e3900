#pragma once
// Interfaces a component implements to receive pointer events from the UI event system
// (event_system.hpp). The system hands each event to the first active, enabled component
// implementing the matching interface on the hit object or up its parent chain.

#include <string_view>

#include "host/services/input_events.hpp"
#include "host/ui/pointer_event_data.hpp"

namespace hs {

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};

// A click: down and up on the same handler, not taken over by a drag elsewhere.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};

// Told at pointer down, on the object that would take the drag, before any movement.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};

// The object became the event system's selected one (it has the focus) / stopped being it.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect() = 0;
};

// Typing while the object is selected: the frame's typed text, then each key that went down.
class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  // True while it wants the platform's text input on (a focused text field).
  virtual bool WantsTextInput() const = 0;
  virtual void OnTextInput(std::string_view text) = 0;
  virtual void OnKeyDown(KeyCode key) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};

// The mouse wheel over the element (or a scripted scroll of it).
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace hs
