/*
 * Gives components their link to the engine: the constructor ties each one to its owning object
 * and a handle, and the other methods forward to the engine reached through that object.
 * SetEnabled and the base trigger callbacks also keep local flags, which the engine reads to
 * decide what to call. Routines and scheduled calls live in the engine's schedulers, with the
 * component passed along as their owner.
 */
#include "host/core/component.hpp"

#include <cassert>
#include <typeinfo>
#include <utility>

#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"
#include "host/core/type_name.hpp"

namespace hs {

ComponentKind detail::NextComponentKind() {
  static ComponentKind next = 0;
  return ++next;  // 0 is never a class's kind
}

Component::Component() : _object(SceneObject::ConstructingOwner()) {
  assert(_object != nullptr && "components are made with SceneObject::AddComponent<T>()");
  _objectActive = &_object->_activeInHierarchy;
  _handle = HandleRegistry::Acquire(this);
  // Both marks start at the present moment, so a new component counts as changed for a stage
  // comparing them with an earlier checkpoint.
  _liveAt = _settingsAt = GetEngine().Changes().Now();
}

Component::~Component() {
  // Destroy has already released this handle when the engine frees the component, so Release must
  // accept an id that is stale.
  HandleRegistry::Release(_handle);
}

Engine& Component::GetEngine() const {
  return _object->GetEngine();
}
Time& Component::GetTime() const {
  return GetEngine().GetTime();
}
Input& Component::GetInput() const {
  return GetEngine().GetInput();
}
Random& Component::GetRandom() const {
  return GetEngine().GetRandom();
}
ScheduledCalls& Component::Calls() const {
  return GetEngine().Calls();
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // A destroyed component keeps the new flag value but gets no callback from it.
  if (!IsDestroyed()) GetEngine().RefreshComponent(*this);
}

void Component::OnTriggerEnter2D(Collider2D& /*other*/) { NoteUnhandled(kNoTriggerEnter); }
void Component::OnTriggerStay2D(Collider2D& /*other*/) { NoteUnhandled(kNoTriggerStay); }
void Component::OnTriggerExit2D(Collider2D& /*other*/) { NoteUnhandled(kNoTriggerExit); }

void Component::NoteUnhandled(std::uint8_t callback) {
  // Only the first run records a change: with _unhandled at 0, kNoTriggerStay makes it 4, and
  // later runs return here.
  if (!Handles(callback)) return;
  _unhandled |= callback;
  GetEngine().Changes().NoteComponents(*_object);
}

void Component::NoteSettingsChanged() {
  _settingsAt = GetEngine().Changes().Now();
}

bool Component::IsDestroyed() const {
  return _destroyed || _object->IsDestroyed();
}

std::string Component::TypeName() const {
  return ReadableTypeName(typeid(*this));
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The component's own enabled flag is not tested: a disabled component on an active object may
  // start routines.
  if (IsDestroyed() || !_object->ActiveInHierarchy()) {
    LogStream::LogWarning("Routine of " + TypeName() + " on '" + _object->Name() +
                          "' not started: the object is inactive or destroyed.");
    return {};  // `routine` is destroyed unrun
  }
  return GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  GetEngine().Routines().Stop(handle);
}
void Component::StopAllRoutines() {
  GetEngine().Routines().StopAll(*this);
}

ScheduledCallHandle Component::Invoke(std::function<void()> call, float delay) {
  return Calls().ScheduleCall(this, std::move(call), delay);
}
void Component::CancelInvoke(ScheduledCallHandle handle) {
  Calls().Cancel(handle);
}
void Component::CancelInvoke() {
  Calls().CancelAll(*this);
}
bool Component::IsInvoking(ScheduledCallHandle handle) const {
  return Calls().IsPending(handle);
}
bool Component::IsInvoking() const {
  return Calls().IsPending(*this);
}

}  // namespace hs
