#pragma once
// The UI event system: turns touches and the left mouse button into pointer events on UI
// elements. It runs in the engine's Input stage (after the Input state is rebuilt), so handlers
// run before Start and Update of the frame.
//
// Routing. A pointer hits the topmost raycast target under it: canvases from the highest sort
// order down, graphics within a canvas from the last drawn to the first; a graphic counts when
// it is active and enabled, RaycastTarget() is on, its canvas groups block raycasts, the
// point is inside its rect and inside every rect mask above it. Each event goes to the first object on the hit object's parent chain
// that has an active, enabled component implementing the event's interface, and to every such
// component on that object, in component order. Pointers (each finger, and the mouse as
// PointerEventData::kMousePointerId) are tracked independently.
//
//   down   OnPointerDown on the handler chain; the press object is the object that handled it,
//          or else the click handler's object. The drag object is the IDragHandler's object;
//          it gets OnInitializePotentialDrag, which may turn the drag threshold off.
//   move   once the pointer is kDragThreshold pixels from where it went down (at the first
//          movement without the threshold), OnBeginDrag (then OnDrag on every later move) on
//          the drag object; if that is not the press object, the press object gets OnPointerUp
//          and can no longer be clicked.
//   up     OnPointerUp on the press object; OnPointerClick on it when the click handler under
//          the release point is the same object; OnEndDrag on the drag object if dragging.
//          A cancelled touch gets the up and end-drag events but no click.
//   wheel  OnScroll on the handler chain of the topmost target under the mouse, with the
//          frame's notches in scrollDelta.
// Objects destroyed meanwhile are skipped quietly. Buttons ignore clicks when not interactable.
//
// Selection (the focus). A pointer going down selects the first object up the hit's parent
// chain with an ISelectHandler, or nothing: the old selection gets OnDeselect, the new one
// OnSelect. The selected object gets the frame's typed text and key presses (ITextInputHandler),
// after the pointers; an inactive or destroyed selection is dropped quietly. The platform's text
// input is on exactly while the selection wants it (AppControl::SetTextInputActive).
//
// Paths. FindByPath("Canvas/UIGameOver/PlayAgain") finds an element by the names of its
// objects; ClickByPath presses and releases a simulated pointer at its centre (of the part its
// masks leave visible) through the same routing (so an element covered by another one, or
// masked away wholly, is not clicked). The testing port uses it.
//
// Memory: the canvas and graphic lists keep their capacity; a warm frame allocates nothing.

#include <array>
#include <string_view>
#include <vector>

#include "host/core/frame_stage.hpp"
#include "host/core/input.hpp"
#include "host/core/object_handle.hpp"
#include "host/ui/pointer_event_data.hpp"
#include "util/vector.hpp"

namespace hs {

class AppControl;
class Canvas;
class Engine;
class Graphic;
class SceneObject;

class EventSystem : public IFrameStage {
 public:
  static constexpr float kDragThreshold = 10.0f;  // screen pixels

  enum class ClickResult {
    Clicked,          // a click handler received the click
    NotFound,         // no object at that path
    Inactive,         // the object is not active in hierarchy
    NotInteractable,  // the click went to a control that is not interactable (ignored by it)
    Blocked,          // another element (or nothing) is the topmost target at its centre
    NoHandler,        // the pointer reached it, but nothing on it takes clicks
  };

  // Adds itself to the engine's Input stage; removes itself when destroyed.
  explicit EventSystem(Engine& engine);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The event system made last and still alive (the app's one), or null.
  static EventSystem* Current();

  void RunStage(Engine& engine) override;

  // Where the text-input request goes (the app's AppControl); null: nowhere.
  void SetAppControl(AppControl* control) { _appControl = control; }
  SceneObject* CurrentSelected() const { return _selected.Get(); }
  void SetSelected(SceneObject* object);
  // The selection wants the platform's text input on.
  bool TextInputWanted() const { return _textInputWanted; }
  // Types into the selection as the platform's text input would / presses a key for it.
  void TypeText(std::string_view text);
  void PressKey(KeyCode key);

  // The object of the topmost raycast target under a screen point, or null.
  SceneObject* RaycastTop(Vector2 screen);

  // First match in hierarchy order, preferring objects active in hierarchy; the first name may
  // be any object's, the rest are a chain of children. Null when nothing matches.
  static SceneObject* FindByPath(Engine& engine, std::string_view path);
  ClickResult ClickByPath(std::string_view path);
  // Presses and releases a simulated pointer at the centre of the element's rect.
  ClickResult Click(SceneObject& element);
  // Scrolls the wheel `delta` notches over the centre of the element (Clicked: a scroll handler
  // took it).
  ClickResult Scroll(SceneObject& element, Vector2 delta);
  // Where a simulated pointer aims at the element: the centre of the part of its rect its masks
  // leave visible (its position without a rect). Clicked when the element is the topmost target
  // there (or holds it), else why not.
  ClickResult Aim(SceneObject& element, Vector2& screen);
  // True when the topmost target at `screen` is the element or inside it.
  bool Reaches(SceneObject& element, Vector2 screen);

  // A pointer driven by the testing port, through the same routing as a finger. Ids at or
  // below PointerEventData::kSimulatedPointerId keep clear of real ones.
  enum class PointerPhase { Down, Move, Up };
  void SimulatePointer(int id, PointerPhase phase, Vector2 screen);

  static const char* ToString(ClickResult result);

 private:
  struct Pointer {
    bool active = false;
    bool dragging = false;
    bool eligibleForClick = false;
    bool clicked = false;  // a click was delivered by the last release
    PointerEventData data;
    ObjectHandle press;  // the press object
    ObjectHandle drag;   // the drag object
  };

  Pointer* FindPointer(int id);
  Pointer& TakePointer(int id);
  void PointerDown(int id, Vector2 position);
  void PointerMove(Pointer& p, Vector2 position);
  void PointerUp(Pointer& p, Vector2 position, bool cancelled);
  void ProcessTouches(const Input& input);
  void ProcessMouse(const Input& input);
  void SendScroll(SceneObject* hit, Vector2 position, Vector2 delta);
  void DeliverTyping(const Input& input);
  void UpdateTextInput();

  Engine& _engine;
  StageId _stage = 0;
  std::array<Pointer, Input::kMaxTouches + 2> _pointers{};
  ObjectHandle _selected;
  AppControl* _appControl = nullptr;
  bool _textInputWanted = false;
  std::vector<Canvas*> _canvases;
  std::vector<Graphic*> _graphics;
};

}  // namespace hs
