/*
 * Implements the object tree and its transforms, with world values derived on demand through the
 * parents. Setters store a local value and call Invalidate, which clears cache bits down the
 * subtree; the Derive functions fill them again on the next read. Reparenting and reordering edit
 * the sibling lists owned by the engine or the parent, move the structure version and note the
 * change in the engine's record. Activity is settled for the whole subtree before the engine is
 * asked to refresh it.
 */
#include "host/core/scene_object.hpp"

#include <algorithm>
#include <bit>
#include <cmath>

#include "host/core/engine.hpp"
#include "host/services/log_stream.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/rotate.hpp"

namespace hs {

namespace {

// AddComponent sets this just before constructing a component and clears it right after, which
// lets the owner be known during construction without being a constructor argument.
SceneObject*& ConstructingOwnerSlot() {
  static SceneObject* owner = nullptr;
  return owner;
}

// An axis scaled to zero has no inverse, so it yields 0 instead of infinity or NaN. A NaN divisor
// fails the comparison and yields 0 too.
float SafeDivide(float a, float b) {
  return std::fabs(b) > 1e-12f ? a / b : 0.0f;
}

Vector3 DivideScale(Vector3 a, Vector3 b) {
  return {SafeDivide(a.x, b.x), SafeDivide(a.y, b.y), SafeDivide(a.z, b.z)};
}

// Bitwise equality: tells +0 from -0 and a NaN from itself, so an unchanged value is one that
// no derivation could tell apart.
bool SameBits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool SameBits(Vector3 a, Vector3 b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}
bool SameBits(Quaternion a, Quaternion b) {
  return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}

}  // namespace

SceneObject::SceneObject(PrivateTag, Engine& engine, std::string name)
    : _engine(&engine), _handle(HandleRegistry::Acquire(this)), _name(std::move(name)) {
  ++_structureVersion;
  ChangeRecord& changes = Changes();
  changes.NoteStructure();
  // Starting at the present moment makes a query since any earlier moment report the new object as
  // changed.
  _placedAt = _layerAt = _componentsAt = changes.Now();
}

ChangeRecord& SceneObject::Changes() const {
  return _engine->Changes();
}

SceneObject::~SceneObject() {
  ++_structureVersion;
  // Components go first (they may look at their children in destructors), then children.
  _components.clear();
  _children.clear();
  // Released last, so the handle stays registered while the components and children are torn down.
  HandleRegistry::Release(_handle);
}

void SceneObject::BeginConstruct(SceneObject* owner) {
  ConstructingOwnerSlot() = owner;
}
SceneObject* SceneObject::ConstructingOwner() {
  return ConstructingOwnerSlot();
}

void SceneObject::SetLayer(int layer) {
  const int clamped = std::clamp(layer, 0, 31);
  // Compared after clamping: asking for 40 on an object already in layer 31 is no change and
  // leaves the mark alone.
  if (clamped == _layer) return;
  _layer = clamped;
  _layerAt = Changes().Now();
}

void SceneObject::RecomputeActiveInHierarchy() {
  const bool active =
      _activeSelf && !_destroyed && (_parent == nullptr || _parent->_activeInHierarchy);
  // Written before the recursion, because each child reads its parent's flag.
  _activeInHierarchy = active;
  for (const auto& child : _children) child->RecomputeActiveInHierarchy();
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active || _destroyed) return;
  _activeSelf = active;
  RecomputeActiveInHierarchy();
  _engine->RefreshSubtree(*this);
}

void SceneObject::Destroy() {
  _engine->Destroy(*this);
}

bool SceneObject::IsPersistent() const {
  const SceneObject* o = this;
  while (o->_parent != nullptr) o = o->_parent;
  return o->_persistent;
}

SceneObject& SceneObject::Root() {
  SceneObject* o = this;
  while (o->_parent != nullptr) o = o->_parent;
  return *o;
}

// Walks one name per round: "Body/Arm" finds the child Body, then Arm below it. The first live
// match is taken without backtracking, so with two children named Body only the first is searched.
// An empty path gives null, and a trailing slash is ignored.
SceneObject* SceneObject::FindChild(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& child : current->_children) {
      if (!child->_destroyed && child->_name == part) {
        next = child.get();
        break;
      }
    }
    if (next == nullptr) return nullptr;
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return current == this ? nullptr : const_cast<SceneObject*>(current);
}

SceneObject* SceneObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return _children[static_cast<std::size_t>(index)].get();
}

SceneObject& SceneObject::CreateChild(std::string name) {
  return _engine->CreateObject(std::move(name), this);
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
    if (o == &ancestor) return true;
  }
  return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  if (_destroyed) return;
  if (parent == _parent) return;
  if (parent != nullptr &&
      (parent->_destroyed || parent->IsChildOf(*this) || parent->_engine != _engine)) {
    LogStream::LogError("SetParent refused: '" + (parent ? parent->_name : std::string()) +
                        "' cannot become the parent of '" + _name + "'.");
    return;
  }
  // Read before the links change, since all three derive through _parent.
  const Vector3 worldPosition = Position();
  const Quaternion worldRotation = Rotation();
  const Vector3 worldScale = LossyScale();
  const bool wasPersistent = IsPersistent();

  auto& oldSiblings = _engine->SiblingsOf(*this);
  auto it = std::find_if(oldSiblings.begin(), oldSiblings.end(),
                         [this](const auto& p) { return p.get() == this; });
  // Holds ownership while the object is in neither list; erasing an entry that still owned it
  // would destroy the object.
  std::unique_ptr<SceneObject> self = std::move(*it);
  oldSiblings.erase(it);
  // Has to change between the two SiblingsOf calls: the first finds the list being left, the
  // second the list being joined.
  _parent = parent;
  _engine->SiblingsOf(*this).push_back(std::move(self));
  ++_structureVersion;
  Changes().NoteStructure();
  Invalidate(kAllAnchors);
  if (_rect != nullptr) RectTransform::ParentChanged(*_rect);
  // An object keeps belonging to the scene (or the persistent set) it was in.
  _persistent = parent == nullptr && wasPersistent;
  RecomputeActiveInHierarchy();

  if (worldPositionStays) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local 3. Where the parent's axis is
    // 0 the local scale becomes 0 as well.
    SetLocalScale(parent != nullptr ? DivideScale(worldScale, parent->LossyScale()) : worldScale);
  }
  // Comes last, so lifecycle callbacks see the final parent and transform.
  _engine->RefreshSubtree(*this);
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = _engine->SiblingsOf(const_cast<SceneObject&>(*this));
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = _engine->SiblingsOf(*this);
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from < 0 || from == to) return;
  ++_structureVersion;
  Changes().NoteStructure();
  auto first = siblings.begin();
  // Rotating shifts only the objects between the two places. In A B C D, moving 0 to 2 gives B C A
  // D, and moving 3 to 1 gives A D B C.
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

void SceneObject::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(_engine->SiblingsOf(*this).size()) - 1);
}

void SceneObject::SetLocalPosition(Vector3 position) {
  if (SameBits(position, _localPosition)) return;
  _localPosition = position;
  Invalidate(kPositionTracked);
}

void SceneObject::SetPosition(Vector3 position) {
  SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetLocalEulerAngles(Vector3 degrees) {
  // Stored ahead of the early return, since different angles can give the same rotation and
  // LocalEulerAngles must return the ones set.
  _localEuler = degrees;
  const Quaternion rotation = Quaternion::Euler(degrees);
  if (SameBits(rotation, _localRotation)) return;
  _localRotation = rotation;
  // A turn moves the children, so positions are dropped along with rotations. This object's own
  // position goes too and is derived again to the same value.
  Invalidate(kPositionTracked | kRotationValid);
}

void SceneObject::SetLocalRotation(Quaternion rotation) {
  _localEuler = rotation.ToEuler();
  if (SameBits(rotation, _localRotation)) return;
  _localRotation = rotation;
  Invalidate(kPositionTracked | kRotationValid);
}

void SceneObject::SetRotation(Quaternion rotation) {
  SetLocalRotation(_parent != nullptr ? _parent->Rotation().Inverse() * rotation : rotation);
}

void SceneObject::SetLocalScale(Vector3 scale) {
  if (SameBits(scale, _localScale)) return;
  _localScale = scale;
  Invalidate(kPositionTracked | kScaleValid);
}

Vector3 SceneObject::DerivePosition() const {
  // TransformPoint works from the parents' local values and sets no bits on them, so the chain
  // must be tracked here; otherwise a later change above would not reach this cached position.
  TrackPosition();
  _worldPosition = _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
  _cache |= kPositionValid;
  return _worldPosition;
}

Quaternion SceneObject::DeriveRotation() const {
  // The parent's Rotation() sets its own bit first, which keeps the invariant.
  _worldRotation = _parent != nullptr ? _parent->Rotation() * _localRotation : _localRotation;
  _cache |= kRotationValid;
  return _worldRotation;
}

Vector3 SceneObject::DeriveEulerAngles() const {
  _worldEuler = Rotation().ToEuler();
  _cache |= kEulerValid;
  return _worldEuler;
}

Vector3 SceneObject::DeriveLossyScale() const {
  _worldScale =
      _parent != nullptr ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
  _cache |= kScaleValid;
  return _worldScale;
}

// Stops at the first tracked object, because by the invariant everything above it is tracked
// already.
void SceneObject::TrackPosition() const {
  for (const SceneObject* o = this; o != nullptr && (o->_cache & kPositionTracked) == 0;
       o = o->_parent) {
    o->_cache |= kPositionTracked;
  }
}

void SceneObject::Invalidate(std::uint8_t anchors) const {
  if ((_cache & anchors) == 0) return;
  Invalidate(anchors, Changes().Now());
}

// Passes `hit` down rather than `anchors`, as no descendant holds an anchor bit this object lacks.
// With _cache 15 (all but scale) and anchors 17 (position and scale), hit is 1, drop becomes 3 and
// _cache ends at 12, keeping rotation and Euler angles.
void SceneObject::Invalidate(std::uint8_t anchors, ChangeMoment now) const {
  const std::uint8_t hit = _cache & anchors;
  if (hit == 0) return;  // by the invariant, nothing below holds these bits either
  std::uint8_t drop = hit;
  if ((hit & kPositionTracked) != 0) {
    drop |= kPositionValid;
    // The tracked bit is dropped below, so further changes before the next read neither move the
    // stamp again nor walk the subtree for positions.
    ++_worldStamp;
    _placedAt = now;
  }
  if ((hit & kRotationValid) != 0) drop |= kEulerValid;
  _cache &= static_cast<std::uint8_t>(~drop);
  for (const auto& child : _children) child->Invalidate(hit, now);
}

// Applies scale, rotation, then offset, from this object up to the root. Unrotated at x 5 with
// scale 2, local x 1 becomes 7 in the parent.
Vector3 SceneObject::TransformPoint(Vector3 local) const {
  const Vector3 inParent =
      _localPosition + Rotate(_localRotation, Vector3::Scale(_localScale, local));
  return _parent != nullptr ? _parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, starting at the root: x 7 in the parent gives (7 - 5) / 2 = 1.
// An axis with zero scale comes back as 0.
Vector3 SceneObject::InverseTransformPoint(Vector3 world) const {
  const Vector3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
  return DivideScale(Rotate(_localRotation.Inverse(), inParent - _localPosition), _localScale);
}

Component* SceneObject::GetComponentAt(int index) const {
  if (index < 0 || index >= ComponentCount()) return nullptr;
  return _components[static_cast<std::size_t>(index)].get();
}

void SceneObject::AttachRect(RectTransform* rect, RectDeleter deleter) {
  // A rect attached earlier is destroyed by this assignment, with the deleter it came with.
  _rect = std::unique_ptr<RectTransform, RectDeleter>(rect, deleter);
  // The rects of the children were laid out in no parent rect until now.
  for (const auto& child : _children) {
    if (child->_rect != nullptr) RectTransform::ParentChanged(*child->_rect);
  }
}

void SceneObject::Attach(Component& component) {
  // The version and the record move before the engine is called, so Awake or OnEnable run from
  // there already find the component counted as a change.
  ++_structureVersion;
  Changes().NoteAttached(*this);
  _engine->OnComponentAttached(component);
}

}  // namespace hs
