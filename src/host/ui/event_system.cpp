/*
 * Turns the frame's touches, mouse and typing into callbacks on UI components. A raycast finds the
 * topmost graphic under a point, and the nearest ancestor with the matching interface receives the
 * event. A slot per pressed pointer remembers the press and drag objects from PointerDown through
 * PointerMove to PointerUp, which decides whether it was a click. Typing goes to the selected
 * object, which a press chooses. Scripted clicks and scrolls find an element by path, check that
 * it can be reached, and then use the same delivery code as real input.
 */
#include "host/ui/event_system.hpp"

#include "host/services/app_control.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/canvas_group.hpp"
#include "host/core/engine.hpp"
#include "host/ui/event_handlers.hpp"
#include "host/ui/graphic.hpp"
#include "host/core/rect_transform.hpp"
#include "host/ui/rect_mask_2d.hpp"
#include "host/ui/selectable.hpp"

namespace hs {

namespace {

template <class I>
bool HasHandler(const SceneObject& object) {
  for (int i = 0; i < object.ComponentCount(); ++i) {
    Component* c = object.GetComponentAt(i);
    if (c->IsActiveAndEnabled() && dynamic_cast<I*>(c) != nullptr) return true;
  }
  return false;
}

// The first object from `start` up its parent chain with an active, enabled I.
template <class I>
SceneObject* HandlerObject(SceneObject* start) {
  for (SceneObject* o = start; o != nullptr; o = o->Parent()) {
    if (HasHandler<I>(*o)) return o;
  }
  return nullptr;
}

// Calls every active, enabled I on `object`, each guarded.
template <class I, class F>
void Send(SceneObject* object, const char* callback, F&& call) {
  if (object == nullptr || object->IsDestroyed()) return;
  // The count is read again on each pass because a callback may add or remove components.
  for (int i = 0; i < object->ComponentCount(); ++i) {
    Component* c = object->GetComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    if (auto* handler = dynamic_cast<I*>(c)) {
      Engine::Guarded(*c, callback, [&] { call(*handler); });
    }
  }
}

// Searches depth first, parents before children. An active match ends the search; the first
// inactive one is noted in `fallback` while the search goes on, so a hidden duplicate does not
// mask a visible element further on.
SceneObject* FindInSubtree(SceneObject& object, std::string_view first, std::string_view rest,
                           SceneObject*& fallback) {
  if (object.IsDestroyed()) return nullptr;
  if (object.Name() == first) {
    SceneObject* candidate = rest.empty() ? &object : object.FindChild(rest);
    if (candidate != nullptr && !candidate->IsDestroyed()) {
      if (candidate->ActiveInHierarchy()) return candidate;
      if (fallback == nullptr) fallback = candidate;
    }
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (SceneObject* found = FindInSubtree(*object.GetChild(i), first, rest, fallback)) {
      return found;
    }
  }
  return nullptr;
}

}  // namespace

namespace {
EventSystem* gCurrent = nullptr;
}

EventSystem* EventSystem::Current() {
  return gCurrent;
}

EventSystem::EventSystem(Engine& engine) : _engine(engine) {
  // The newest system becomes the current one; the destructor clears the pointer only if no later
  // system has replaced it.
  gCurrent = this;
  _stage = engine.AddStage(FramePhase::Input, *this, "EventSystem");
  // These two buffers are refilled by every raycast, so room is set aside once up front.
  _canvases.reserve(8);
  _graphics.reserve(256);
}

EventSystem::~EventSystem() {
  _engine.RemoveStage(_stage);
  if (gCurrent == this) gCurrent = nullptr;
}

void EventSystem::RunStage(Engine& engine) {
  const Input& input = engine.GetInput();
  // Pointers go first because a press may move the selection, and this frame's typing should reach
  // the newly selected object. Text input is settled last, after the handlers had their chance to
  // change what they want.
  ProcessTouches(input);
  ProcessMouse(input);
  DeliverTyping(input);
  UpdateTextInput();
}

void EventSystem::SetSelected(SceneObject* object) {
  SceneObject* old = _selected.Get();
  if (object == old) return;
  // Stored before the callbacks, so a handler asking for the selection sees the new one.
  _selected = ObjectHandle(object);
  Send<IDeselectHandler>(old, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
  Send<ISelectHandler>(object, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
  UpdateTextInput();
}

void EventSystem::DeliverTyping(const Input& input) {
  SceneObject* selected = _selected.Get();
  if (selected != nullptr && !selected->ActiveInHierarchy()) {
    _selected = ObjectHandle();  // its components were told by OnDisable
    selected = nullptr;
  }
  if (selected == nullptr) return;
  if (!input.TypedText().empty()) TypeText(input.TypedText());
  // Walks the key codes by number, so it covers just the keys declared from Escape to GamepadBack.
  // PressKey looks the selection up anew, so if one key moves it, the following keys go to the new
  // object.
  for (auto k = static_cast<int>(KeyCode::Escape); k <= static_cast<int>(KeyCode::GamepadBack);
       ++k) {
    if (input.GetKeyDown(static_cast<KeyCode>(k))) PressKey(static_cast<KeyCode>(k));
  }
}

void EventSystem::TypeText(std::string_view text) {
  Send<ITextInputHandler>(_selected.Get(), "OnTextInput",
                          [&](ITextInputHandler& h) { h.OnTextInput(text); });
}

void EventSystem::PressKey(KeyCode key) {
  Send<ITextInputHandler>(_selected.Get(), "OnKeyDown",
                          [&](ITextInputHandler& h) { h.OnKeyDown(key); });
}

void EventSystem::UpdateTextInput() {
  bool wanted = false;
  // One active handler that wants text is enough. The answer is recorded even when there is no app
  // control to pass it to.
  if (SceneObject* selected = _selected.Get(); selected != nullptr && !selected->IsDestroyed()) {
    for (int i = 0; i < selected->ComponentCount() && !wanted; ++i) {
      Component* c = selected->GetComponentAt(i);
      auto* handler = dynamic_cast<ITextInputHandler*>(c);
      wanted = handler != nullptr && c->IsActiveAndEnabled() && handler->WantsTextInput();
    }
  }
  _textInputWanted = wanted;
  if (_appControl != nullptr) _appControl->SetTextInputActive(wanted);
}

void EventSystem::ProcessTouches(const Input& input) {
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch& t = input.GetTouch(i);
    // A new touch has no slot yet, so it is handled before the lookup; later phases of a touch
    // without a slot are ignored.
    if (t.phase == TouchPhase::Began) {
      PointerDown(t.fingerId, t.position);
      continue;
    }
    Pointer* p = FindPointer(t.fingerId);
    if (p == nullptr) continue;
    switch (t.phase) {
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        PointerMove(*p, t.position);
        break;
      case TouchPhase::Ended:
        PointerUp(*p, t.position, false);
        break;
      case TouchPhase::Canceled:
        // A cancelled touch still gets its pointer up and end of drag, so handlers can reset, but
        // no click.
        PointerUp(*p, t.position, true);
        break;
      case TouchPhase::Began:
        break;
    }
  }
}

void EventSystem::ProcessMouse(const Input& input) {
  const Vector2 position = input.MousePosition();
  const int id = PointerEventData::kMousePointerId;
  if (input.GetMouseButtonDown(0)) {
    PointerDown(id, position);
  } else if (Pointer* p = FindPointer(id)) {
    PointerMove(*p, position);
  }
  // Looked up again because the press may have been made just above: down and up within one frame
  // still make a full click.
  if (Pointer* p = FindPointer(id)) {
    if (input.GetMouseButtonUp(0)) {
      PointerUp(*p, position, false);
    } else if (!input.GetMouseButton(0)) {
      PointerUp(*p, position, true);  // the release was never seen
    }
  }
  const Vector2 wheel = input.MouseScrollDelta();
  // The wheel needs no press; it goes to whatever lies under the mouse now.
  if (wheel != Vector2{}) SendScroll(RaycastTop(position), position, wheel);
}

void EventSystem::SendScroll(SceneObject* hit, Vector2 position, Vector2 delta) {
  PointerEventData data;
  data.pointerId = PointerEventData::kMousePointerId;
  data.position = position;
  data.pressPosition = position;
  data.pointerPressRaycast = hit;
  data.scrollDelta = delta;
  // The handler is searched upwards from the hit, so the wheel over a row's label scrolls the list
  // around it.
  Send<IScrollHandler>(HandlerObject<IScrollHandler>(hit), "OnScroll",
                       [&](IScrollHandler& h) { h.OnScroll(data); });
}

EventSystem::Pointer* EventSystem::FindPointer(int id) {
  for (Pointer& p : _pointers) {
    if (p.active && p.data.pointerId == id) return &p;
  }
  return nullptr;
}

EventSystem::Pointer& EventSystem::TakePointer(int id) {
  // Prefers the pointer's own slot, then a free one. With all slots in use the last is handed out
  // still active, and PointerDown ends its press before reusing it.
  if (Pointer* p = FindPointer(id)) return *p;
  for (Pointer& p : _pointers) {
    if (!p.active) return p;
  }
  return _pointers.back();
}

void EventSystem::PointerDown(int id, Vector2 position) {
  Pointer& p = TakePointer(id);
  if (p.active) PointerUp(p, position, true);  // a stale press of the same pointer
  p = Pointer{};
  p.active = true;
  p.eligibleForClick = true;
  SceneObject* hit = RaycastTop(position);
  // Pressing something with no select handler on it or above it yields null here, which clears the
  // selection.
  SetSelected(HandlerObject<ISelectHandler>(hit));
  p.data = PointerEventData{.pointerId = id,
                            .position = position,
                            .delta = {},
                            .pressPosition = position,
                            .dragging = false,
                            .pointerPressRaycast = hit};
  SceneObject* downObject = HandlerObject<IPointerDownHandler>(hit);
  Send<IPointerDownHandler>(downObject, "OnPointerDown",
                            [&](IPointerDownHandler& h) { h.OnPointerDown(p.data); });
  // The down handler is preferred as the press object. Since PointerUp compares the click handler
  // with it, a down handler sitting below the click handler keeps the click from happening.
  SceneObject* press =
      downObject != nullptr ? downObject : HandlerObject<IPointerClickHandler>(hit);
  p.press = ObjectHandle(press);
  SceneObject* drag = HandlerObject<IDragHandler>(hit);
  p.drag = ObjectHandle(drag);
  // The data is passed by reference before any movement, so a handler can turn off
  // useDragThreshold and have the drag start on the first move.
  Send<IInitializePotentialDragHandler>(
      drag, "OnInitializePotentialDrag",
      [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(p.data); });
}

void EventSystem::PointerMove(Pointer& p, Vector2 position) {
  p.data.delta = position - p.data.position;
  p.data.position = position;
  // A resting pointer sends no drag events, though its delta has been reset to zero.
  if (p.data.delta == Vector2{}) return;
  SceneObject* drag = p.drag.Get();
  // The threshold is measured from where the press began, not from the last position, so slow
  // movement adds up.
  if (drag != nullptr && !p.dragging &&
      (!p.data.useDragThreshold ||
       Vector2::Distance(position, p.data.pressPosition) >= kDragThreshold)) {
    p.dragging = true;
    p.data.dragging = true;
    Send<IBeginDragHandler>(drag, "OnBeginDrag",
                            [&](IBeginDragHandler& h) { h.OnBeginDrag(p.data); });
    SceneObject* press = p.press.Get();
    // A press on a button inside a scroll list ends here: the button gets its pointer up and loses
    // the click. If one object takes both press and drag, it stays pressed and can still be
    // clicked.
    if (press != drag) {
      Send<IPointerUpHandler>(press, "OnPointerUp",
                              [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
      p.eligibleForClick = false;
      // Cleared so that PointerUp does not send the same object a second pointer up.
      p.press = ObjectHandle();
    }
  }
  // The move that starts a drag also delivers its first OnDrag. The handle is resolved again
  // because the callbacks above may have destroyed the object.
  if (p.dragging) {
    Send<IDragHandler>(p.drag.Get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(p.data); });
  }
}

void EventSystem::PointerUp(Pointer& p, Vector2 position, bool cancelled) {
  // The final position counts as a move first, so a drag receives its last delta and a release far
  // from the press can still turn into a drag.
  PointerMove(p, position);
  p.clicked = false;
  SceneObject* press = p.press.Get();
  Send<IPointerUpHandler>(press, "OnPointerUp",
                          [&](IPointerUpHandler& h) { h.OnPointerUp(p.data); });
  // A fresh raycast must lead to the object that was pressed, so sliding off it gives no click. It
  // runs after OnPointerUp and sees any changes made there.
  if (!cancelled && press != nullptr && p.eligibleForClick &&
      HandlerObject<IPointerClickHandler>(RaycastTop(position)) == press) {
    p.clicked = true;
    Send<IPointerClickHandler>(press, "OnPointerClick",
                               [&](IPointerClickHandler& h) { h.OnPointerClick(p.data); });
  }
  if (p.dragging) {
    Send<IEndDragHandler>(p.drag.Get(), "OnEndDrag",
                          [&](IEndDragHandler& h) { h.OnEndDrag(p.data); });
  }
  // The slot is free again, but `clicked` stays as it is until the next press, which lets Click
  // read it afterwards.
  p.active = false;
  p.press = ObjectHandle();
  p.drag = ObjectHandle();
}

// Goes through canvases and graphics from last drawn to first, so the first graphic that passes is
// the topmost. It is returned even if nothing on it handles events, which is how a plain panel
// blocks what lies behind. Both member buffers are overwritten on each call.
SceneObject* EventSystem::RaycastTop(Vector2 screen) {
  Canvas::CollectDrawOrder(_engine, _canvases);
  for (std::size_t ci = _canvases.size(); ci-- > 0;) {
    Canvas* canvas = _canvases[ci];
    // Brings the canvas up to date before its graphics are tested against the point.
    canvas->Refresh();
    canvas->CollectGraphics(_graphics);
    for (std::size_t gi = _graphics.size(); gi-- > 0;) {
      const Graphic* g = _graphics[gi];
      if (!g->IsActiveAndEnabled() || !g->RaycastTarget() || !g->Raycast(screen)) continue;
      if (!CanvasGroup::EffectOn(g->Object()).blocksRaycasts) continue;
      if (!RectMask2D::Reaches(g->Object(), screen)) continue;
      return &g->Object();
    }
  }
  return nullptr;
}

SceneObject* EventSystem::FindByPath(Engine& engine, std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return nullptr;
  // "/Menu/List/Item 2" splits into "Menu" and "List/Item 2". The first name may match at any
  // depth, not just at a root; the rest is looked up below that match.
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  SceneObject* fallback = nullptr;
  for (int i = 0; i < engine.RootCount(); ++i) {
    if (SceneObject* found = FindInSubtree(*engine.GetRoot(i), first, rest, fallback)) {
      return found;
    }
  }
  // An inactive match is still returned, which lets Aim report it as inactive instead of not
  // found.
  return fallback;
}

EventSystem::ClickResult EventSystem::ClickByPath(std::string_view path) {
  SceneObject* element = FindByPath(_engine, path);
  if (element == nullptr) return ClickResult::NotFound;
  return Click(*element);
}

EventSystem::ClickResult EventSystem::Aim(SceneObject& element, Vector2& screen) {
  if (!element.ActiveInHierarchy()) return ClickResult::Inactive;
  screen = element.Position().XY();
  if (const RectTransform* rect = element.Rect()) {
    // The middle of the part its masks leave visible: a row half scrolled out of a list is
    // aimed at where it shows.
    const DrawRect whole = rect->ScreenRect();
    const DrawRect r = RectMask2D::VisiblePart(element, whole);
    // Blocked only if masks cut the rect down to nothing; an unmasked rect of zero size goes on to
    // the raycast. For a row 40 tall with its lower 30 hidden, the aim is 5 below its top edge.
    if (r != whole && !(r.width > 0.0f && r.height > 0.0f)) return ClickResult::Blocked;
    screen = {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
  }
  return Reaches(element, screen) ? ClickResult::Clicked : ClickResult::Blocked;
}

bool EventSystem::Reaches(SceneObject& element, Vector2 screen) {
  SceneObject* hit = RaycastTop(screen);
  // Accepts either direction: the hit may be a label inside the wanted button, or the wanted
  // element may be a part of the object that was hit.
  return hit != nullptr && (hit->IsChildOf(element) || element.IsChildOf(*hit));
}

EventSystem::ClickResult EventSystem::Scroll(SceneObject& element, Vector2 delta) {
  Vector2 centre;
  if (const ClickResult aimed = Aim(element, centre); aimed != ClickResult::Clicked) return aimed;
  SceneObject* hit = RaycastTop(centre);
  // Asked beforehand because SendScroll does nothing, and reports nothing, when there is no
  // handler.
  if (HandlerObject<IScrollHandler>(hit) == nullptr) return ClickResult::NoHandler;
  SendScroll(hit, centre, delta);
  return ClickResult::Clicked;
}

void EventSystem::SimulatePointer(int id, PointerPhase phase, Vector2 screen) {
  if (phase == PointerPhase::Down) {
    PointerDown(id, screen);
    return;
  }
  // Move and up need an earlier down with the same id; without one they are ignored.
  Pointer* p = FindPointer(id);
  if (p == nullptr) return;
  if (phase == PointerPhase::Move) {
    PointerMove(*p, screen);
  } else {
    PointerUp(*p, screen, false);
  }
}

EventSystem::ClickResult EventSystem::Click(SceneObject& element) {
  Vector2 centre;
  if (const ClickResult aimed = Aim(element, centre); aimed != ClickResult::Clicked) return aimed;
  SceneObject* hit = RaycastTop(centre);
  SceneObject* clickObject = HandlerObject<IPointerClickHandler>(hit);
  // Read before the click is sent, since the click itself may disable or destroy the control.
  const Selectable* control =
      clickObject != nullptr ? clickObject->GetComponent<Selectable>() : nullptr;
  const bool interactable = control == nullptr || control->IsInteractable();

  const int id = PointerEventData::kSimulatedPointerId;
  // Sends a real down and up at one point, so selection, press and click callbacks run as they do
  // for a finger.
  PointerDown(id, centre);
  Pointer* p = FindPointer(id);
  if (p == nullptr) return ClickResult::NoHandler;
  PointerUp(*p, centre, false);
  if (!p->clicked) return ClickResult::NoHandler;
  // A control that is not interactable is still sent the click and must ignore it itself; the
  // result tells the caller so.
  return interactable ? ClickResult::Clicked : ClickResult::NotInteractable;
}

const char* EventSystem::ToString(ClickResult result) {
  switch (result) {
    case ClickResult::Clicked:
      return "clicked";
    case ClickResult::NotFound:
      return "not found";
    case ClickResult::Inactive:
      return "inactive";
    case ClickResult::NotInteractable:
      return "not interactable";
    case ClickResult::Blocked:
      return "blocked by another element";
    case ClickResult::NoHandler:
      return "nothing on it takes clicks";
  }
  // Reached only with a value outside the enumerators.
  return "?";
}

}  // namespace hs
