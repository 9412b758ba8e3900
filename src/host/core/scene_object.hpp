#pragma once
// A scene object: name, tag, layer, activity, place in the hierarchy, transform, owned
// components and an optional UI rect. Created by Engine::CreateObject or
// SceneObject::CreateChild, owned by the engine (roots) or by its parent (children).
//
// Activity: ActiveInHierarchy() = ActiveSelf() of the object and of every parent, and not
// destroyed. It is kept up to date on every change (SetActive, SetParent, creation, Destroy),
// so reading it costs one load. SetActive and SetParent send the lifecycle callbacks of engine.hpp
// to the affected subtree at once, in hierarchy pre-order; Destroy sends OnDisable/OnDestroy at the
// end of the frame (until then the object counts as inactive and gets no other call).
//
// Transform: local position, Euler rotation (degrees, applied Z then X then Y) and scale,
// relative to the parent. World values are derived through the parents:
// position = parent.TransformPoint(localPosition); rotation = parent rotation x local rotation;
// LossyScale = parent LossyScale x local scale, per axis (exact without rotated non-uniform
// parents). LocalEulerAngles returns the angles as set (a tween from -90 to 0 stays a quarter
// turn); EulerAngles (world) are normalised to [0, 360).
//
// World values are cached per object and derived again only after a change, by the very same
// operations in the same order, so a cached value is bit for bit the value a fresh derivation
// gives. Each cache is one bit in _cache; the invariant that makes invalidation cheap is
//   kPositionTracked, kRotationValid, kScaleValid set on an object => set on its parent,
// so a local change clears the bits of its own subtree and stops at the first object that has
// none of them. A position change clears positions only; a turn clears positions and rotations;
// a scale change positions and scales; a new parent everything. WorldStamp() moves on every
// change that reaches an object, for caches built on top (rect corners); the same changes mark
// the object's placement in the engine's change record (change_record.hpp), which the stages
// read.
//
// Hierarchy: children are ordered; the sibling index is the place among the parent's children
// (or among the roots). Invariant: an object is never its own ancestor; SetParent refuses it.
//
// UI rect: the UI model attaches its RectTransform data with AttachRect; the object owns it and
// destroys it with the given deleter. Rect() is null for plain objects.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/change_record.hpp"
#include "host/core/component.hpp"
#include "host/core/object_handle.hpp"
#include "util/quaternion.hpp"
#include "util/vector.hpp"

namespace hs {

class Engine;
class RectTransform;

class SceneObject {
 public:
  using RectDeleter = void (*)(RectTransform*);

  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }
  int Layer() const { return _layer; }  // 0..31, used by the 2D trigger layer matrix
  void SetLayer(int layer);

  Engine& GetEngine() const { return *_engine; }
  ObjectHandle Handle() const { return ObjectHandle::FromId(_handle); }

  // Activity.
  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  void SetActive(bool active);
  // Destroy was requested for this object or a parent; it is gone for the game.
  bool IsDestroyed() const { return _destroyed; }
  // Deferred: the object and its children are removed at the end of the frame.
  void Destroy();
  // The root this object belongs to survives scene loads (see Engine::DontDestroyOnLoad).
  bool IsPersistent() const;

  // Hierarchy.
  SceneObject* Parent() const { return _parent; }
  SceneObject& Root();
  int ChildCount() const { return static_cast<int>(_children.size()); }
  // Null when out of range.
  SceneObject* GetChild(int index) const;
  // A direct child by name, or a path of names separated by '/'; null when absent.
  SceneObject* FindChild(std::string_view path) const;
  SceneObject& CreateChild(std::string name);
  // worldPositionStays keeps world position, rotation and scale; otherwise the local values are
  // kept. Null makes it the last root. Refused (logged) for its own descendants or itself.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  bool IsChildOf(const SceneObject& ancestor) const;  // true for itself too
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped to the valid range
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Transform (units: world units, degrees).
  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position);
  Vector3 Position() const {
    return (_cache & kPositionValid) != 0 ? _worldPosition : DerivePosition();
  }
  void SetPosition(Vector3 position);
  Vector3 LocalEulerAngles() const { return _localEuler; }
  void SetLocalEulerAngles(Vector3 degrees);
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 EulerAngles() const {
    return (_cache & kEulerValid) != 0 ? _worldEuler : DeriveEulerAngles();
  }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Quaternion Rotation() const {
    return (_cache & kRotationValid) != 0 ? _worldRotation : DeriveRotation();
  }
  void SetRotation(Quaternion rotation);
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale);
  Vector3 LossyScale() const {
    return (_cache & kScaleValid) != 0 ? _worldScale : DeriveLossyScale();
  }
  // Moves whenever the world placement of this object may have changed (its own locals, a
  // parent's, or its parent): equal stamps mean the same Position, Rotation, LossyScale and
  // TransformPoint. Per object, so compare only stamps of the same object.
  std::uint64_t WorldStamp() const {
    if ((_cache & kPositionTracked) == 0) TrackPosition();
    return _worldStamp;
  }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }

  // Components. AddComponent constructs T(args...) with Object() already set, then (unless in a
  // build scope, see Engine::BuildScope) runs Awake/OnEnable as the object's activity requires.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;  // appends
  // Self first, then children depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  // Self first, then the parents upwards.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  int ComponentCount() const { return static_cast<int>(_components.size()); }
  Component* GetComponentAt(int index) const;

  // Moves whenever any object is created or freed, gets a new parent or sibling index, or gets
  // a component (process-wide). Freeing a component does not move it: a cache keyed on it also
  // checks the ComponentCount of the objects it relies on, which can then only have shrunk.
  static std::uint64_t StructureVersion() { return _structureVersion; }

  // UI rect extension slot.
  RectTransform* Rect() const { return _rect.get(); }
  void AttachRect(RectTransform* rect, RectDeleter deleter);

 private:
  friend class ChangeRecord;
  friend class Engine;
  friend class Component;
  struct PrivateTag {};

 public:
  SceneObject(PrivateTag, Engine& engine, std::string name);  // use Engine::CreateObject

 private:
  void Attach(Component& component);  // engine bookkeeping after construction
  static void BeginConstruct(SceneObject* owner);
  static SceneObject* ConstructingOwner();

  // Re-derives the cached ActiveInHierarchy of this object and its subtree from the parent's.
  void RecomputeActiveInHierarchy();

  // World caches (see the top comment). The anchor bits are the ones the parent invariant is
  // about; kPositionValid needs kPositionTracked and kEulerValid needs kRotationValid on the
  // same object.
  static constexpr std::uint8_t kPositionTracked = 1;  // a change here or above reaches us
  static constexpr std::uint8_t kPositionValid = 2;
  static constexpr std::uint8_t kRotationValid = 4;
  static constexpr std::uint8_t kEulerValid = 8;
  static constexpr std::uint8_t kScaleValid = 16;
  static constexpr std::uint8_t kAllAnchors = kPositionTracked | kRotationValid | kScaleValid;
  Vector3 DerivePosition() const;
  Quaternion DeriveRotation() const;
  Vector3 DeriveEulerAngles() const;
  Vector3 DeriveLossyScale() const;
  void TrackPosition() const;
  // Drops the caches named by `anchors` (and the bits that depend on them) here and below,
  // noting the placement change at moment `now` where it reaches a tracked object.
  void Invalidate(std::uint8_t anchors) const;
  void Invalidate(std::uint8_t anchors, ChangeMoment now) const;
  ChangeRecord& Changes() const;

  template <class T>
  bool VisitChildren(bool includeInactive, std::vector<T*>* all, T** first) const;

  static inline std::uint64_t _structureVersion = 0;

  Engine* _engine = nullptr;
  HandleId _handle;
  std::string _name;
  std::string _tag = "Untagged";
  int _layer = 0;
  bool _activeSelf = true;
  bool _destroyed = false;
  bool _activeInHierarchy = true;  // _activeSelf && !_destroyed && parent's, kept current
  bool _persistent = false;        // meaningful on roots
  ChangeMoment _componentsAt = 0;  // the change record's mark (change_record.hpp)
  SceneObject* _parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vector3 _localPosition;
  Vector3 _localEuler;
  Quaternion _localRotation;
  Vector3 _localScale{1, 1, 1};
  mutable std::uint8_t _cache = 0;  // k*Valid / kPositionTracked bits
  mutable std::uint64_t _worldStamp = 0;
  // The change record's marks (change_record.hpp): the moments of the last change.
  mutable ChangeMoment _placedAt = 0;
  ChangeMoment _layerAt = 0;
  mutable Vector3 _worldPosition;
  mutable Quaternion _worldRotation;
  mutable Vector3 _worldEuler;
  mutable Vector3 _worldScale{1, 1, 1};
  std::unique_ptr<RectTransform, RectDeleter> _rect{nullptr, nullptr};
};

template <class T, class... Args>
T& SceneObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from hs::Component");
  BeginConstruct(this);
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  BeginConstruct(nullptr);
  T& component = *owned;
  component._roles = T::kComponentRoles;
  component._kind = ComponentKindOf<T>();
  _components.push_back(std::move(owned));
  Attach(component);
  return component;
}

template <class T>
T* SceneObject::GetComponent() const {
  for (const auto& c : _components) {
    if (c->_destroyed) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
void SceneObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : _components) {
    if (c->_destroyed) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
}

template <class T>
bool SceneObject::VisitChildren(bool includeInactive, std::vector<T*>* all, T** first) const {
  if (_destroyed || (!includeInactive && !ActiveInHierarchy())) return false;
  for (const auto& c : _components) {
    if (c->_destroyed) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) {
      if (first != nullptr) {
        *first = t;
        return true;
      }
      all->push_back(t);
    }
  }
  for (const auto& child : _children) {
    if (child->VisitChildren(includeInactive, all, first)) return true;
  }
  return false;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitChildren<T>(includeInactive, nullptr, &found);
  return found;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  VisitChildren<T>(includeInactive, &out, nullptr);
}

template <class T>
T* SceneObject::GetComponentInParent(bool includeInactive) const {
  for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
    if (!includeInactive && !o->ActiveInHierarchy()) continue;
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _object->GetComponent<T>();
}

// ---- the change record's queries (declared in change_record.hpp) ----------------------------

inline bool ChangeRecord::PlacedSince(const SceneObject& object, ChangeMoment since) {
  // Reading tracks the object, so the next change that reaches it marks it (the top comment).
  if ((object._cache & SceneObject::kPositionTracked) == 0) object.TrackPosition();
  return object._placedAt >= since;
}
inline bool ChangeRecord::LayerSince(const SceneObject& object, ChangeMoment since) {
  return object._layerAt >= since;
}
inline bool ChangeRecord::ComponentsSince(const SceneObject& object, ChangeMoment since) {
  return object._componentsAt >= since;
}
inline bool ChangeRecord::ActivationSince(const Component& component, ChangeMoment since) {
  return component._liveAt >= since;
}
inline bool ChangeRecord::SettingsSince(const Component& component, ChangeMoment since) {
  return component._settingsAt >= since;
}
inline void ChangeRecord::NoteComponents(SceneObject& object) {
  object._componentsAt = _now;
  _components = _now;
}
inline void ChangeRecord::NoteAttached(SceneObject& object) {
  NoteComponents(object);
  _attached = _now;
  _structure = _now;
}

}  // namespace hs
