#pragma once
// Base of every game component. Derive, override the callbacks you need, and attach it with
// SceneObject::AddComponent<T>(args...). The engine owns it; never delete it yourself.
//
// Callbacks (see engine.hpp for the complete rules and the frame order):
//   Awake        once, when the object is (or first becomes) active in hierarchy
//   OnEnable     each time the component becomes enabled and its object active in hierarchy
//   OnDisable    each time that ends (also before OnDestroy)
//   Start        once, in the frame after it first became enabled-and-active, before Update
//   Update       every frame while enabled and active in hierarchy (also at time scale 0)
//   OnDestroy    once, when destroyed, if Awake ran
//   OnApplicationPause(paused)  when the application is paused or resumed (enabled and active)
//   OnTrigger*2D trigger contacts, delivered by the 2D trigger stage
//
// An override replaces the base version and never calls it: the base versions of Update and the
// OnTrigger*2D callbacks note, the first time they run, that the component does not handle that
// callback, and the engine skips the call from then on.
//
// Object() is valid from the constructor on: AddComponent sets the owner before constructing.
// Settings "set in the scene" must be in place before Awake: assign them inside a build scope
// (every scene build and Prefab::Instantiate is one; see Engine::BuildScope), or pass them to the
// constructor. Outside a scope, AddComponent runs Awake/OnEnable before it returns.
// No lifecycle callback reaches a component after its object was deactivated or destroyed, until
// it is activated again (scheduled calls are the one exception; see scheduled_calls.hpp).

#include <cstdint>
#include <functional>
#include <string>

#include "host/core/change_record.hpp"
#include "host/core/handle_registry.hpp"
#include "host/core/routine.hpp"
#include "host/core/scheduled_calls.hpp"

namespace hs {

class Collider2D;
class Engine;
class Input;
class Random;
class SceneObject;
class Time;

// What a component class is to the stages that walk the hierarchy for a few kinds of component
// (the draw-list builder), so that they need not test each component's class. A class states
// its roles in `static constexpr ComponentRoles kComponentRoles`, its base's included;
// AddComponent<T> stores T's. A class that derives from two role classes (say, a component
// and IWorldDrawable) must state its own: the two inherited ones are ambiguous and do not
// compile.
using ComponentRoles = std::uint8_t;
namespace component_role {
inline constexpr ComponentRoles kWorldDrawable = 1;   // implements IWorldDrawable
inline constexpr ComponentRoles kSpriteRenderer = 2;  // is a SpriteRenderer (a final class)
inline constexpr ComponentRoles kGraphic = 4;         // derives from Graphic
inline constexpr ComponentRoles kCanvasGroup = 8;     // derives from CanvasGroup
inline constexpr ComponentRoles kCanvas = 16;         // derives from Canvas
inline constexpr ComponentRoles kRectMask = 32;       // derives from RectMask2D
}  // namespace component_role

// A component class's kind: a small number handed out to each class the first time
// AddComponent makes one of it (ComponentKindOf<T>()), so that code sorting components by
// class can keep a table indexed by it. It follows the order classes are first made, so it is
// the same from run to run only for the same sequence of events.
using ComponentKind = std::uint16_t;
namespace detail {
ComponentKind NextComponentKind();
}  // namespace detail
template <class T>
ComponentKind ComponentKindOf() {
  static const ComponentKind kind = detail::NextComponentKind();
  return kind;
}

class Component {
 public:
  static constexpr ComponentRoles kComponentRoles = 0;

  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() { _unhandled |= kNoUpdate; }
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnTriggerEnter2D(Collider2D& other);
  virtual void OnTriggerStay2D(Collider2D& other);
  virtual void OnTriggerExit2D(Collider2D& other);

  SceneObject& Object() const { return *_object; }
  Engine& GetEngine() const;
  Time& GetTime() const;
  Input& GetInput() const;
  Random& GetRandom() const;

  bool Enabled() const { return _enabled; }
  // Sends OnEnable/OnDisable when the change makes the component (in)active.
  void SetEnabled(bool enabled);
  // Enabled, object active in hierarchy, not destroyed.
  bool IsActiveAndEnabled() const { return _enabled && !_destroyed && *_objectActive; }
  // Destroy was requested for the component or its object.
  bool IsDestroyed() const;
  bool HasStarted() const { return _started; }
  bool HasAwoken() const { return _awoken; }

  template <class T>
  T* GetComponent() const;

  // The component's type without namespace, for logs ("WorldController").
  std::string TypeName() const;
  HandleId HandleIdOf() const { return _handle; }
  ComponentRoles Roles() const { return _roles; }
  // Its class's kind (ComponentKindOf of the class AddComponent made).
  ComponentKind Kind() const { return _kind; }

  // Routines (see routine.hpp).
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Scheduled calls in game time (see scheduled_calls.hpp).
  template <class T>
  void Invoke(void (T::*method)(), float delay);
  template <class T>
  void InvokeRepeating(void (T::*method)(), float delay, float repeatRate);
  template <class T>
  void CancelInvoke(void (T::*method)());
  template <class T>
  bool IsInvoking(void (T::*method)()) const;
  ScheduledCallHandle Invoke(std::function<void()> call, float delay);
  void CancelInvoke(ScheduledCallHandle handle);
  void CancelInvoke();
  bool IsInvoking(ScheduledCallHandle handle) const;
  bool IsInvoking() const;

 protected:
  Component();

  // For engine helpers such as SingletonComponent: called right before Awake; returning false
  // skips Awake (the component stays un-awoken and receives no further callbacks until it is
  // activated again). Game components override Awake instead.
  virtual bool BeforeAwake() { return true; }

  // Every setter of a value that other parts draw or test from (a renderer's look, a
  // collider's shape) calls it when the value changes: it marks the change in the engine's
  // change record (change_record.hpp).
  void NoteSettingsChanged();

 private:
  friend class ChangeRecord;
  friend class Engine;
  friend class Physics2D;
  friend class SceneObject;
  friend class RoutineScheduler;

  // Bits of _unhandled: callbacks whose base version has run (so the class does not override
  // them). Only ever set; a set bit lets the caller skip the virtual call.
  static constexpr std::uint8_t kNoUpdate = 1;
  static constexpr std::uint8_t kNoTriggerEnter = 2;
  static constexpr std::uint8_t kNoTriggerStay = 4;
  static constexpr std::uint8_t kNoTriggerExit = 8;

  bool Handles(std::uint8_t callback) const { return (_unhandled & callback) == 0; }
  // Marks a trigger callback unhandled, and the object's components in the change record (the
  // contact pass works out who listens again).
  void NoteUnhandled(std::uint8_t callback);

  ScheduledCalls& Calls() const;
  template <class T>
  static void CallMember(Component& owner, const MethodKey& key) {
    (static_cast<T&>(owner).*(key.As<T>()))();
  }

  SceneObject* _object = nullptr;
  // The object's ActiveInHierarchy flag (objects never move), read without a call.
  const bool* _objectActive = nullptr;
  HandleId _handle;
  bool _enabled = true;
  bool _awoken = false;
  bool _live = false;  // OnEnable delivered without a matching OnDisable
  bool _started = false;
  bool _destroyed = false;
  bool _queued = false;   // waiting in a build scope
  std::uint8_t _unhandled = 0;
  ComponentRoles _roles = 0;  // its class's kComponentRoles, set by AddComponent
  int _routineCount = 0;  // running routines owned by this component
  ComponentKind _kind = 0;  // set by AddComponent
  // The change record's marks (change_record.hpp): the moments of the last change of its
  // activation (_live) and of its settings.
  ChangeMoment _liveAt = 0;
  ChangeMoment _settingsAt = 0;
};

template <class T>
void Component::Invoke(void (T::*method)(), float delay) {
  Calls().ScheduleMember(*this, MethodKey::Of(method), &CallMember<T>, delay);
}
template <class T>
void Component::InvokeRepeating(void (T::*method)(), float delay, float repeatRate) {
  Calls().ScheduleMember(*this, MethodKey::Of(method), &CallMember<T>, delay, repeatRate);
}
template <class T>
void Component::CancelInvoke(void (T::*method)()) {
  Calls().Cancel(*this, MethodKey::Of(method));
}
template <class T>
bool Component::IsInvoking(void (T::*method)()) const {
  return Calls().IsPending(*this, MethodKey::Of(method));
}

}  // namespace hs

// SceneObject's templates need Component complete; Component::GetComponent is defined there.
#include "host/core/scene_object.hpp"
