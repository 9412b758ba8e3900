#pragma once
// The change record: what changed in the scene, noted by the engine as it happens, for the
// stages that keep results from one frame to the next (the contact pass, the draw-list builder,
// the animation stage) and for the testing port's field scan. One per engine:
// Engine::Changes().
//
// WHAT IT KEEPS, as the moment each thing last changed:
//   per object     placement   world position, rotation or scale: its own locals, a parent's,
//                              a new parent
//                  layer
//                  components  a component attached or freed, or found not to handle a trigger
//                              callback (component.hpp)
//   per component  activation  it became or stopped being live (enabled and active in
//                              hierarchy, that is OnEnable / OnDisable)
//                  settings    what others draw or test from it: a sprite renderer's visible
//                              settings, a collider's shape and trigger flag
//                              (Component::NoteSettingsChanged)
//   the scene      structure   an object made, freed, given a new parent or sibling place; a
//                              component attached or freed
//                  components  any object's components, as above
//                  attached    a component attached
//
// MOMENTS: a count that moves on at each checkpoint; a change is marked with the moment it was
// made in. The engine takes a checkpoint at the start of every frame (engine.hpp, step 0), so
// ThisFrame() is the moment from which this frame's changes are marked. A stage that keeps
// results takes a checkpoint of its own each time it runs, and asks what changed since its
// previous one:
//
//   const ChangeMoment since = _seen;   // 0 before the first run: everything counts as changed
//   _seen = record.Checkpoint();
//   ... record.PlacedSince(object, since) ...
//
// That is exactly what changed since it last ran, wherever it runs in the frame: the changes
// its own callbacks made after its previous checkpoint included, and none made before it. A
// query may also answer "changed" for a change made after the checkpoint it just took; never
// "unchanged" for a change made after `since`.
//
// PLACEMENT is noted only where a change reaches an object whose world placement was read
// since its last change (scene_object.hpp: the tracked bit): PlacedSince is exact for an object
// that was read at or after `since` (PlacedSince itself reads it). A stage that skipped an
// object at its last run works it out afresh instead of asking.
//
// Nothing is reset or listed per frame: the marks live in the objects and components
// themselves, so noting a change is one store and a query one load; nothing allocates.

#include <cstdint>

namespace hs {

class Component;
class SceneObject;

using ChangeMoment = std::uint64_t;

class ChangeRecord {
 public:
  // The moment changes are marked with now.
  ChangeMoment Now() const { return _now; }
  // Every change made before it is marked earlier, every one made from now on at it or later.
  ChangeMoment Checkpoint() { return ++_now; }
  // The engine's checkpoint at the start of the frame (0 before the first frame).
  ChangeMoment ThisFrame() const { return _frameStart; }
  void BeginFrame() { _frameStart = Checkpoint(); }

  // Per object and component; see the top comment. Defined at the end of scene_object.hpp.
  static inline bool PlacedSince(const SceneObject& object, ChangeMoment since);
  static inline bool LayerSince(const SceneObject& object, ChangeMoment since);
  static inline bool ComponentsSince(const SceneObject& object, ChangeMoment since);
  static inline bool ActivationSince(const Component& component, ChangeMoment since);
  static inline bool SettingsSince(const Component& component, ChangeMoment since);

  // The whole scene.
  bool StructureSince(ChangeMoment since) const { return _structure >= since; }
  bool AnyComponentsSince(ChangeMoment since) const { return _components >= since; }
  bool AttachedSince(ChangeMoment since) const { return _attached >= since; }

  // Noted by the engine (scene objects and components call these).
  void NoteStructure() { _structure = _now; }
  inline void NoteComponents(SceneObject& object);
  inline void NoteAttached(SceneObject& object);

 private:
  ChangeMoment _now = 1;
  ChangeMoment _frameStart = 0;
  ChangeMoment _structure = 1;
  ChangeMoment _components = 1;
  ChangeMoment _attached = 1;
};

}  // namespace hs
