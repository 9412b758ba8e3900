#pragma once
// The engine: owns the scene objects, runs the frame loop, and holds time, input, the gameplay
// random source, routines, scheduled calls, scenes and the frame stages other parts plug in.
//
// ---------------------------------------------------------------------------------------------
// FRAME ORDER (one Step()):
//   0. time         Time advances (clock delta, or the fixed step).
//      changes      the change record takes the frame's checkpoint: this frame's changes are
//                   marked from ThisFrame() on (change_record.hpp). Every stage that keeps
//                   results between frames (contact pass, animation stage, draw list) takes
//                   its own checkpoint when it runs and reads what changed since its last.
//      snapshot     the components that are enabled and active at this moment, in hierarchy
//                   order; only they get Start/Update this frame. (Kept from the last frame
//                   when nothing that shapes it has changed since.)
//   1. input        the Input state is rebuilt from the queued events; pause/resume events call
//                   OnApplicationPause; then the Input stages (UI event system).
//   2. starts       Start for snapshot components that have not started yet.
//   3. triggers     the Triggers stages (2D trigger contacts -> OnTrigger*2D).
//   4. updates      Update for every started snapshot component.
//   5. routines     routines whose waits are over resume, in start order.
//   6. calls        due scheduled calls run, in due order.
//   7. tweens       the Tweens stages.
//   8. late         the Late stages (animators, particles, camera follow).
//   9. destroys     objects and components whose Destroy was requested are torn down
//                   (OnDisable if live, then OnDestroy if awoken) and freed, until none is left.
//  10. scene switch a pending LoadScene / allowed async load activates (scene_manager.hpp).
//  11. draw         the Draw stages (draw list).
//
// LIFECYCLE INVARIANTS:
//  - Hierarchy order = depth-first pre-order over the roots in sibling order, components in the
//    order they were added. Every visit (Start, Update, pause, finding) uses it.
//  - Awake runs once per component, when its object is active in hierarchy: at AddComponent, or
//    at the first activation of an object created inactive; Awake then OnEnable (if enabled),
//    component by component.
//  - OnEnable/OnDisable pair up exactly: each time "enabled and active in hierarchy and not
//    destroyed" turns true/false. Transitions are delivered at once, pre-order over the subtree.
//  - Start runs once, in the starts phase of the first frame that begins with the component
//    enabled and active; an object activated or created during a frame starts next frame.
//  - Update runs every frame for started, enabled, active components - at time scale 0 too,
//    with DeltaTime 0. Nothing is called on a component after its object was deactivated or
//    destroyed earlier in the frame (each call re-checks at the moment of the call).
//  - Deactivating an object (in hierarchy) or destroying it stops its components' routines;
//    destroying cancels their scheduled calls. Handles go stale at the Destroy request.
//  - Build scopes (BuildScope, prefabs, scene builds) hold back Awake/OnEnable until the scope
//    closes, then deliver them in the order components were added: a prefab's components see
//    each other complete in Awake.
//  - An exception escaping any callback, routine, scheduled call or stage is caught where the
//    engine called it, logged as LogKind::Exception with the stack "TypeName.Callback ()" (the
//    shape of a trace's first frame), and the frame goes on.
//  - Every change the change record keeps is noted where it is made, at once: placement and
//    layer by the object, activation by the lifecycle here, structure and components here and
//    by the object, settings by the component.
//  - Steady-state frames allocate nothing: the snapshot, queues and lists keep their capacity.
// ---------------------------------------------------------------------------------------------

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/services/clock.hpp"
#include "host/core/change_record.hpp"
#include "host/core/component.hpp"
#include "host/core/frame_stage.hpp"
#include "host/core/input.hpp"
#include "host/services/input_events.hpp"
#include "host/core/random.hpp"
#include "host/core/routine_scheduler.hpp"
#include "host/core/scene_manager.hpp"
#include "host/core/scene_object.hpp"
#include "host/core/scheduled_calls.hpp"
#include "host/core/time.hpp"

namespace hs {

struct EngineOptions {
  double fixedStep = 0.0;                     // seconds per frame; 0 reads the clock instead
  std::uint64_t seed = Random::kDefaultSeed;  // the gameplay random source
};

class Engine {
 public:
  explicit Engine(IClock& clock, EngineOptions options = {});
  ~Engine();  // tears every object down with OnDisable/OnDestroy
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine made last (the game's one engine); null once that one is destroyed.
  static Engine* Current();

  // Runs one frame in the order above. Calling it from inside a frame is refused (logged).
  void Step();
  bool InFrame() const { return _inFrame; }

  // Input events for the next frame; queued in order.
  void PushInput(const InputEvent& event);
  void PushInput(std::span<const InputEvent> events);

  Time& GetTime() { return _time; }
  const Time& GetTime() const { return _time; }
  // Switches fixed-step mode on (seconds > 0) or off (0).
  void SetFixedStep(double seconds) { _time.SetFixedStep(seconds); }
  Input& GetInput() { return _input; }
  const Input& GetInput() const { return _input; }
  Random& GetRandom() { return _random; }
  RoutineScheduler& Routines() { return _routines; }
  ScheduledCalls& Calls() { return _calls; }
  SceneManager& Scenes() { return _scenes; }
  // What changed in the scene, and when (change_record.hpp).
  ChangeRecord& Changes() { return _changes; }
  const ChangeRecord& Changes() const { return _changes; }

  // Objects. A new object is active, a root (last), at the origin.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // Deferred to the end of the frame (immediately marks it and its subtree destroyed).
  void Destroy(SceneObject& object);
  void Destroy(Component& component);
  // Marks the root of `object` to survive scene loads.
  void DontDestroyOnLoad(SceneObject& object);
  int RootCount() const { return static_cast<int>(_roots.size()); }
  SceneObject* GetRoot(int index) const;
  // The first object with this name that is active in hierarchy, in hierarchy order; or null.
  SceneObject* FindObject(std::string_view name) const;

  // Finding components in hierarchy order. Destroyed ones are never found; includeInactive also
  // visits objects that are inactive in hierarchy. A component's own enabled flag is ignored.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;  // appends
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Build scopes nest; lifecycle calls held back inside run when the outermost closes.
  class BuildScope {
   public:
    explicit BuildScope(Engine& engine) : _engine(engine) { ++_engine._buildDepth; }
    ~BuildScope() { _engine.EndBuild(); }
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Engine& _engine;
  };

  // Frame stages (frame_stage.hpp). The engine does not own an IFrameStage; remove it before it
  // dies. Removing during a frame takes effect at once; adding during a frame runs from the next
  // frame. `name` appears in logged exceptions.
  StageId AddStage(FramePhase phase, IFrameStage& stage, std::string name = "Stage");
  StageId AddStage(FramePhase phase, std::function<void(Engine&)> stage,
                   std::string name = "Stage");
  void RemoveStage(StageId id);

  // Runs `call` and logs an exception escaping it with the stack "<where>.<callback> ()". Used by
  // the engine and by stages that call into components (triggers, animator events, UI clicks).
  template <class F>
  static void Guarded(std::string_view where, std::string_view callback, F&& call);
  // The component's type name is only worked out when something was thrown.
  template <class F>
  static void Guarded(const Component& where, std::string_view callback, F&& call);
  // Call only from inside a catch block.
  static void ReportException(std::string_view where, std::string_view callback);
  static void ReportException(const Component& where, std::string_view callback);

  // Engine internals used by SceneObject and Component.
  void RefreshSubtree(SceneObject& object);
  void RefreshComponent(Component& component);
  void OnComponentAttached(Component& component);
  // The list holding `object` (its parent's children, or the roots). Whoever reorders, adds or
  // removes siblings goes through here: it marks the frame snapshot for a fresh walk.
  std::vector<std::unique_ptr<SceneObject>>& SiblingsOf(SceneObject& object);
  // Destroys every non-persistent root at once (scene switch).
  void DestroySceneObjects();

 private:
  friend class SceneManager;
  struct Stage {
    StageId id = 0;
    FramePhase phase = FramePhase::Input;
    IFrameStage* stage = nullptr;
    std::function<void(Engine&)> call;
    std::string name;
  };

  void RunPhase(FramePhase phase);
  void TakeSnapshot();
  // Everything that can change which components are live, destroyed or in which order calls it.
  void MarkSnapshotDirty() { _snapshotDirty = true; }
  void CollectLive(SceneObject& object);
  void DispatchAppEvents();
  void RunStarts();
  void RunUpdates();
  void RunDestroys();
  void TearDown(SceneObject& object);
  void MarkDestroyed(SceneObject& object);
  void MarkDestroyed(Component& component);
  void FreeObject(SceneObject& object);
  void FreeComponent(Component& component);
  void EndBuild();
  void Awaken(Component& component);
  void MergeStages();
  void MarkLevelLoaded() { _time.MarkLevelLoaded(); }

  template <class T>
  static bool Visit(const SceneObject& object, bool includeInactive, std::vector<T*>* all,
                    T** first);

  IClock& _clock;
  ChangeRecord _changes;
  double _startSeconds = 0.0;
  double _lastSeconds = 0.0;
  Time _time;
  Input _input;
  Random _random;
  RoutineScheduler _routines;
  ScheduledCalls _calls;
  SceneManager _scenes;

  std::vector<std::unique_ptr<SceneObject>> _roots;
  std::vector<Component*> _snapshot;
  std::vector<Component*> _updaters;  // the snapshot's components that may handle Update
  bool _snapshotDirty = true;
  bool _snapshotStarted = false;  // every snapshot component has started
  bool _updatersDirty = true;
  std::vector<SceneObject*> _pendingDestroyObjects;
  std::vector<Component*> _pendingDestroyComponents;
  std::vector<InputEvent> _inputQueue;
  std::vector<InputEvent> _inputFrame;
  std::vector<Component*> _buildQueue;
  std::vector<Stage> _stages;
  std::vector<Stage> _addedStages;  // added during a frame; joined at its end
  StageId _nextStageId = 1;
  int _buildDepth = 0;
  bool _inFrame = false;
  bool _stagesDirty = false;
};

template <class F>
void Engine::Guarded(std::string_view where, std::string_view callback, F&& call) {
  try {
    call();
  } catch (...) {
    ReportException(where, callback);
  }
}

template <class F>
void Engine::Guarded(const Component& where, std::string_view callback, F&& call) {
  try {
    call();
  } catch (...) {
    ReportException(where, callback);
  }
}

template <class T>
bool Engine::Visit(const SceneObject& object, bool includeInactive, std::vector<T*>* all,
                   T** first) {
  if (object.IsDestroyed()) return false;
  if (includeInactive || object.ActiveInHierarchy()) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
      Component* c = object.GetComponentAt(i);
      if (c->IsDestroyed()) continue;
      if (auto* t = dynamic_cast<T*>(c)) {
        if (first != nullptr) {
          *first = t;
          return true;
        }
        all->push_back(t);
      }
    }
  } else {
    return false;  // an inactive object's children are inactive too
  }
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (Visit(*object.GetChild(i), includeInactive, all, first)) return true;
  }
  return false;
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  T* found = nullptr;
  for (const auto& root : _roots) {
    if (Visit<T>(*root, includeInactive, nullptr, &found)) break;
  }
  return found;
}

template <class T>
void Engine::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  for (const auto& root : _roots) Visit<T>(*root, includeInactive, &out, nullptr);
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  FindObjectsOfType<T>(out, includeInactive);
  return out;
}

}  // namespace hs
