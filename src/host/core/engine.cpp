/*
 * Drives a tree of scene objects through frames: Step lists the live components, calls them phase
 * by phase and frees what was destroyed near the end. RefreshComponent is the hub of the
 * lifecycle: attaching, activation changes, SetEnabled and closing build scopes lead to it, and it
 * compares the state a component should have with its _live flag to pick the callback. Destruction
 * has two halves, marking at the request and freeing in RunDestroys, so component pointers
 * collected for the frame outlive the request. Dirty flags carry changes over to the next frame's
 * lists, while the lists being walked stay as they are.
 */
#include "host/core/engine.hpp"

#include <algorithm>
#include <exception>
#include <typeinfo>
#include <utility>

#include "host/services/log_stream.hpp"
#include "host/core/type_name.hpp"

namespace hs {

namespace {
Engine* gCurrent = nullptr;
constexpr std::size_t kReserveComponents = 512;
constexpr std::size_t kReserveEvents = 256;
constexpr std::size_t kReserveSmall = 64;
}  // namespace

Engine::Engine(IClock& clock, EngineOptions options)
    : _clock(clock), _random(options.seed), _routines(_time), _calls(_time), _scenes(*this) {
  // Both start from one reading, so the first clock-driven frame gets the time since construction
  // as its delta.
  _startSeconds = _lastSeconds = _clock.NowSeconds();
  _time.SetFixedStep(options.fixedStep);
  _snapshot.reserve(kReserveComponents);
  _updaters.reserve(kReserveComponents);
  _inputQueue.reserve(kReserveEvents);
  _inputFrame.reserve(kReserveEvents);
  _pendingDestroyObjects.reserve(kReserveSmall);
  _pendingDestroyComponents.reserve(kReserveSmall);
  _buildQueue.reserve(kReserveSmall);
  gCurrent = this;
}

Engine::~Engine() {
  // Indices throughout: stopping a routine runs its locals' destructors, which may add objects.
  for (std::size_t i = 0; i < _roots.size(); ++i) {
    // Persistent roots are marked too, unlike in DestroySceneObjects. Marking everything before
    // RunDestroys means a callback's Destroy on any of these objects is ignored rather than queued
    // again.
    SceneObject& root = *_roots[i];
    if (!root._destroyed) {
      MarkDestroyed(root);
      _pendingDestroyObjects.push_back(&root);
    }
  }
  RunDestroys();
  _routines.StopEverything();
  _calls.CancelEverything();
  _roots.clear();  // objects created by OnDestroy callbacks go without callbacks
  // A newer engine may have taken over gCurrent; its pointer must survive this destructor.
  if (gCurrent == this) gCurrent = nullptr;
}

Engine* Engine::Current() {
  return gCurrent;
}

// ---- frame loop ----------------------------------------------------------------------------

void Engine::Step() {
  if (_inFrame) {
    LogStream::LogError("Engine::Step called from inside a frame; ignored.");
    return;
  }
  _inFrame = true;
  const double now = _clock.NowSeconds();
  if (_time.IsFixedStep()) {
    // In fixed-step mode real time also advances by the step, whatever the clock says: with a step
    // of 0.02 and a realtime of 1.00, the frame gets delta 0.02 and time 1.02.
    _time.BeginFrame(_time.FixedStep(), _time.RealtimeSinceStartup() + _time.FixedStep());
  } else {
    _time.BeginFrame(now - _lastSeconds, now - _startSeconds);
  }
  // Updated in fixed-step mode as well, so that switching back to the clock yields one frame's
  // delta and not the whole time spent in that mode.
  _lastSeconds = now;
  _changes.BeginFrame();

  // Taken before any callback runs, so a component that input handling activates waits for the
  // next frame's Start.
  TakeSnapshot();

  _inputFrame.clear();
  // The swap leaves an empty queue behind: events pushed from now on belong to the next frame.
  // Without the clear above, the last frame's events would land in that queue and be played again.
  std::swap(_inputFrame, _inputQueue);
  _input.BeginFrame(_inputFrame);
  DispatchAppEvents();
  RunPhase(FramePhase::Input);

  RunStarts();
  RunPhase(FramePhase::Triggers);
  RunUpdates();
  _routines.Step();
  _calls.Step();
  RunPhase(FramePhase::Tweens);
  RunPhase(FramePhase::Late);
  // From here on _snapshot and _updaters may hold freed pointers. Every free marks the snapshot
  // dirty, so both are rebuilt before they are walked again.
  RunDestroys();
  _scenes.ProcessPending();
  RunPhase(FramePhase::Draw);

  // Must come after the last phase, because RunPhase holds references into _stages while a stage
  // runs.
  MergeStages();
  _inFrame = false;
}

// Kept from the last frame unless something that shapes it changed since (MarkSnapshotDirty):
// the result is the same as a fresh walk.
void Engine::TakeSnapshot() {
  if (_snapshotDirty) {
    _snapshotDirty = false;
    _snapshotStarted = false;
    _snapshot.clear();
    for (auto& root : _roots) CollectLive(*root);
    _updatersDirty = true;
  }
  // This list can be stale on its own: RunUpdates sets the flag when a component proves not to
  // handle Update, and then the snapshot is filtered again without a new walk of the tree.
  if (_updatersDirty) {
    _updatersDirty = false;
    _updaters.clear();
    for (Component* c : _snapshot) {
      if (c->Handles(Component::kNoUpdate)) _updaters.push_back(c);
    }
  }
}

void Engine::CollectLive(SceneObject& object) {
  // Testing the object's own flag is enough, since the walk starts at the roots and an inactive
  // parent cuts off its whole subtree.
  if (!object._activeSelf || object._destroyed) return;
  for (auto& c : object._components) {
    if (c->_live && !c->_destroyed) _snapshot.push_back(c.get());
  }
  for (auto& child : object._children) CollectLive(*child);
}

void Engine::DispatchAppEvents() {
  for (const InputEvent& e : _inputFrame) {
    if (e.kind != InputEventKind::App) continue;
    if (e.app.kind != AppEventKind::Pause && e.app.kind != AppEventKind::Resume) continue;
    const bool paused = e.app.kind == AppEventKind::Pause;
    for (std::size_t i = 0; i < _snapshot.size(); ++i) {
      Component& c = *_snapshot[i];
      // An earlier callback may have switched this one off. _live is tested besides the flags
      // because a component re-enabled inside an open build scope is enabled and active before its
      // OnEnable has been delivered.
      if (!c._live || !c.IsActiveAndEnabled()) continue;
      Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
    }
  }
}

void Engine::RunStarts() {
  // Once all have started, this walk is skipped until the snapshot is rebuilt.
  if (_snapshotStarted) return;
  bool allStarted = true;
  for (std::size_t i = 0; i < _snapshot.size(); ++i) {
    Component& c = *_snapshot[i];
    if (c._started) continue;
    if (!c._live || !c.IsActiveAndEnabled()) {
      // One that cannot start now keeps the walk alive: if nine of ten start and the tenth was
      // switched off earlier in the frame, the flag stays false and a later frame looks again.
      allStarted = false;
      continue;
    }
    // Set before the call, so a Start that throws is not repeated and the component still goes on
    // to Update.
    c._started = true;
    Guarded(c, "Start", [&] { c.Start(); });
  }
  _snapshotStarted = allStarted;
}

// Only the snapshot's components that may handle Update; one that turns out not to drops out
// from the next frame. The components a few places ahead are fetched into the cache while the
// present one runs (they stay allocated until the frame's destroys, so reading them is safe;
// a prefetch changes nothing else): first the component, then, once it has arrived, the
// activity flag of its object.
void Engine::RunUpdates() {
  constexpr std::size_t kFetchAhead = 8;
  constexpr std::size_t kFlagAhead = 4;
  for (std::size_t i = 0; i < _updaters.size(); ++i) {
    // At i = 10 this fetches component 18, and the next line reads component 14, itself fetched at
    // i = 6, to find its object's flag. Near the end of the list the bounds tests drop the
    // fetches.
    if (i + kFetchAhead < _updaters.size()) __builtin_prefetch(_updaters[i + kFetchAhead]);
    if (i + kFlagAhead < _updaters.size()) __builtin_prefetch(_updaters[i + kFlagAhead]->_objectActive);
    Component& c = *_updaters[i];
    if (!c._started || !c._live || !c.Handles(Component::kNoUpdate) || !c.IsActiveAndEnabled()) {
      continue;
    }
    Guarded(c, "Update", [&] { c.Update(); });
    // The base Update sets the bit during the call above. The list is only flagged here, as
    // erasing from it would shift the entries still to be visited.
    if (!c.Handles(Component::kNoUpdate)) _updatersDirty = true;
  }
}

void Engine::RunPhase(FramePhase phase) {
  // During a frame _stages neither grows nor shrinks: additions go to _addedStages and removals
  // only zero the id. That keeps the count and the reference below valid while a stage adds or
  // removes stages.
  const std::size_t count = _stages.size();
  for (std::size_t i = 0; i < count; ++i) {
    Stage& s = _stages[i];
    if (s.id == 0 || s.phase != phase) continue;
    if (s.stage != nullptr) {
      IFrameStage* stage = s.stage;
      Guarded(s.name, "RunStage", [&] { stage->RunStage(*this); });
    } else {
      Guarded(s.name, "RunStage", [&] { s.call(*this); });
    }
  }
}

// ---- stages --------------------------------------------------------------------------------

StageId Engine::AddStage(FramePhase phase, IFrameStage& stage, std::string name) {
  Stage s{_nextStageId++, phase, &stage, {}, std::move(name)};
  const StageId id = s.id;
  (_inFrame ? _addedStages : _stages).push_back(std::move(s));
  return id;
}

StageId Engine::AddStage(FramePhase phase, std::function<void(Engine&)> stage, std::string name) {
  Stage s{_nextStageId++, phase, nullptr, std::move(stage), std::move(name)};
  const StageId id = s.id;
  (_inFrame ? _addedStages : _stages).push_back(std::move(s));
  return id;
}

void Engine::RemoveStage(StageId id) {
  for (Stage& s : _stages) {
    // Id 0 means removed, and RunPhase skips it even later in the same phase. Real ids start at 1.
    if (s.id == id) s.id = 0;
  }
  // A stage added and removed within one frame is still in this list.
  for (Stage& s : _addedStages) {
    if (s.id == id) s.id = 0;
  }
  _stagesDirty = true;
  if (!_inFrame) MergeStages();
}

void Engine::MergeStages() {
  if (_stagesDirty) {
    // A removed std::function stage may be the one that removed itself: erase only here.
    std::erase_if(_stages, [](const Stage& s) { return s.id == 0; });
    std::erase_if(_addedStages, [](const Stage& s) { return s.id == 0; });
    _stagesDirty = false;
  }
  if (!_addedStages.empty()) {
    for (Stage& s : _addedStages) _stages.push_back(std::move(s));
    _addedStages.clear();
  }
}

// ---- exceptions ----------------------------------------------------------------------------

void Engine::ReportException(std::string_view where, std::string_view callback) {
  std::string text;
  try {
    // Rethrows the exception being handled to learn its type. With none in flight, this statement
    // would end the program through std::terminate.
    throw;
  } catch (const std::exception& e) {
    text = ReadableTypeName(typeid(e)) + ": " + e.what();
  } catch (...) {
    text = "unknown exception";
  }
  // Shaped like the first frame of a stack trace: "WorldController.Update ()".
  std::string stack(where);
  stack += '.';
  stack += callback;
  stack += " ()";
  LogStream::LogException(text, stack);
}

void Engine::ReportException(const Component& where, std::string_view callback) {
  ReportException(where.TypeName(), callback);
}

// ---- input ---------------------------------------------------------------------------------

void Engine::PushInput(const InputEvent& event) {
  _inputQueue.push_back(event);
}

void Engine::PushInput(std::span<const InputEvent> events) {
  _inputQueue.insert(_inputQueue.end(), events.begin(), events.end());
}

// ---- objects -------------------------------------------------------------------------------

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(SceneObject::PrivateTag{}, *this, std::move(name));
  // The reference stays good after the move below, since only the owning pointer moves and not the
  // object.
  SceneObject& object = *owned;
  object._parent = parent;
  object._activeInHierarchy = parent == nullptr || parent->_activeInHierarchy;
  // SiblingsOf picks the list from _parent, so the parent has to be set first.
  SiblingsOf(object).push_back(std::move(owned));
  if (parent != nullptr && parent->_destroyed) MarkDestroyed(object);  // goes with its parent
  return object;
}

SceneObject* Engine::GetRoot(int index) const {
  if (index < 0 || index >= RootCount()) return nullptr;
  return _roots[static_cast<std::size_t>(index)].get();
}

namespace {
SceneObject* FindByName(SceneObject& object, std::string_view name) {
  // Ends the search of this whole branch, as nothing below an inactive object is active.
  if (!object.ActiveInHierarchy()) return nullptr;
  if (object.Name() == name) return &object;
  for (int i = 0; i < object.ChildCount(); ++i) {
    if (SceneObject* found = FindByName(*object.GetChild(i), name)) return found;
  }
  return nullptr;
}
}  // namespace

SceneObject* Engine::FindObject(std::string_view name) const {
  for (const auto& root : _roots) {
    if (SceneObject* found = FindByName(*root, name)) return found;
  }
  return nullptr;
}

std::vector<std::unique_ptr<SceneObject>>& Engine::SiblingsOf(SceneObject& object) {
  MarkSnapshotDirty();  // the caller may reorder them
  return object._parent != nullptr ? object._parent->_children : _roots;
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
  // Only the root carries the mark, because DestroySceneObjects looks at roots alone.
  object.Root()._persistent = true;
}

// ---- lifecycle -----------------------------------------------------------------------------

void Engine::OnComponentAttached(Component& component) {
  MarkSnapshotDirty();
  if (component._object->_destroyed) {
    MarkDestroyed(component);  // freed with its object; never called
    return;
  }
  RefreshComponent(component);
}

void Engine::RefreshSubtree(SceneObject& object) {
  MarkSnapshotDirty();
  if (object._destroyed) return;
  // Indices, not iterators: callbacks may add components or children meanwhile.
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    RefreshComponent(*object._components[i]);
  }
  for (std::size_t i = 0; i < object._children.size(); ++i) RefreshSubtree(*object._children[i]);
}

// Brings one component in line with its current state, and can be called at any time: when nothing
// has changed, no callback is sent. Callers change the flags first and then call this.
void Engine::RefreshComponent(Component& c) {
  if (c._destroyed) return;
  SceneObject& object = *c._object;
  const bool active = object.ActiveInHierarchy();
  // Routines depend on the object's activity and not on the enabled flag, so disabling a component
  // leaves its routines running.
  if (!active && c._routineCount > 0) _routines.StopAll(c);
  // Only a pending Awake or OnEnable is held back. A component disabled inside the scope falls
  // through and gets its OnDisable at once.
  if (active && _buildDepth > 0 && (!c._awoken || (c._enabled && !c._live))) {
    if (!c._queued) {
      c._queued = true;
      _buildQueue.push_back(&c);
    }
    return;
  }
  if (active && !c._awoken) {
    Awaken(c);
    // Either BeforeAwake refused, in which case the next refresh while active tries again, or the
    // component was destroyed during its own Awake.
    if (!c._awoken || c._destroyed) return;
  }
  // Everything is read afresh, as Awake may have disabled the component or deactivated its object;
  // `active` above can be out of date.
  const bool wanted = c._awoken && c._enabled && !c._destroyed && object.ActiveInHierarchy();
  if (wanted && !c._live) {
    c._live = true;  // before the call, so a nested deactivation sends the matching OnDisable
    c._liveAt = _changes.Now();
    MarkSnapshotDirty();
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
  } else if (!wanted && c._live) {
    // Cleared before the call, so a refresh from inside OnDisable does not send it a second time.
    c._live = false;
    c._liveAt = _changes.Now();
    MarkSnapshotDirty();
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
  }
}

void Engine::Awaken(Component& c) {
  // Starts as false, so a BeforeAwake that throws counts as a refusal.
  bool proceed = false;
  Guarded(c, "Awake", [&] { proceed = c.BeforeAwake(); });
  if (!proceed || c._destroyed) return;
  // Set before the call, so a throwing Awake is not run again. It also lets SetEnabled(true) from
  // inside Awake deliver OnEnable right there; RefreshComponent then finds _live set and does not
  // repeat it.
  c._awoken = true;
  Guarded(c, "Awake", [&] { c.Awake(); });
}

void Engine::EndBuild() {
  // With two nested scopes the depth goes from 2 to 1 at the inner close and nothing runs; the
  // outer close brings it to 0 and drains the queue.
  if (--_buildDepth > 0) return;
  for (std::size_t i = 0; i < _buildQueue.size(); ++i) {
    Component* c = _buildQueue[i];
    c->_queued = false;
    // Judges the state at closing time: a component destroyed or deactivated within the scope gets
    // no Awake or OnEnable.
    RefreshComponent(*c);
  }
  _buildQueue.clear();
}

// ---- destruction ---------------------------------------------------------------------------

void Engine::Destroy(SceneObject& object) {
  // Keeps an object from being queued twice. Destroying a parent and then its child queues only
  // the parent; in the other order both are queued, and the child is freed first.
  if (object._destroyed) return;
  MarkDestroyed(object);
  _pendingDestroyObjects.push_back(&object);
}

void Engine::Destroy(Component& component) {
  // A component whose object is already going is not queued, because it is freed with that object.
  if (component.IsDestroyed()) return;
  MarkDestroyed(component);
  _pendingDestroyComponents.push_back(&component);
}

// Marks the whole subtree but queues nothing: the caller queues the top object alone, and freeing
// that one takes the rest along.
void Engine::MarkDestroyed(SceneObject& object) {
  MarkSnapshotDirty();
  object._destroyed = true;
  object._activeInHierarchy = false;  // the children below follow in the loop
  HandleRegistry::Release(object._handle);
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    Component& c = *object._components[i];
    if (!c._destroyed) MarkDestroyed(c);
  }
  for (std::size_t i = 0; i < object._children.size(); ++i) {
    SceneObject& child = *object._children[i];
    if (!child._destroyed) MarkDestroyed(child);
  }
}

void Engine::MarkDestroyed(Component& c) {
  MarkSnapshotDirty();
  // Set before the routines are stopped, because their locals' destructors may run code that asks
  // whether the component is destroyed.
  c._destroyed = true;
  HandleRegistry::Release(c._handle);
  if (c._routineCount > 0) _routines.StopAll(c);
  _calls.CancelAll(c);
}

void Engine::RunDestroys() {
  // Callbacks may request further destruction, so this repeats until both lists are empty. Entries
  // added to the list being walked are reached in the same pass, as its size is read again each
  // time.
  while (!_pendingDestroyComponents.empty() || !_pendingDestroyObjects.empty()) {
    // Components go before objects: freeing an object first would leave dangling pointers to its
    // components in this list.
    for (std::size_t i = 0; i < _pendingDestroyComponents.size(); ++i) {
      FreeComponent(*_pendingDestroyComponents[i]);
    }
    _pendingDestroyComponents.clear();
    for (std::size_t i = 0; i < _pendingDestroyObjects.size(); ++i) {
      SceneObject* object = _pendingDestroyObjects[i];
      TearDown(*object);
      FreeObject(*object);
    }
    _pendingDestroyObjects.clear();
  }
}

// Sends the last callbacks and frees nothing, so the whole subtree still exists while they run.
// Within one object every OnDisable comes before the first OnDestroy; the children follow after
// that.
void Engine::TearDown(SceneObject& object) {
  MarkSnapshotDirty();
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    Component& c = *object._components[i];
    if (c._live) {
      c._live = false;
      c._liveAt = _changes.Now();
      Guarded(c, "OnDisable", [&] { c.OnDisable(); });
    }
  }
  for (std::size_t i = 0; i < object._components.size(); ++i) {
    Component& c = *object._components[i];
    if (c._awoken) {
      // Cleared first, so OnDestroy cannot be sent again if the object is visited a second time.
      c._awoken = false;
      Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
  }
  for (std::size_t i = 0; i < object._children.size(); ++i) TearDown(*object._children[i]);
}

void Engine::FreeComponent(Component& c) {
  MarkSnapshotDirty();
  if (c._live) {
    c._live = false;
    c._liveAt = _changes.Now();
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
  }
  if (c._awoken) {
    c._awoken = false;
    Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
  }
  // EndBuild would otherwise refresh a freed component.
  if (c._queued) std::erase(_buildQueue, &c);
  // Has to precede the erase below, which destroys `c` and with it the path to its object.
  _changes.NoteComponents(*c._object);
  _changes.NoteStructure();
  auto& list = c._object->_components;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &c; });
  if (it != list.end()) list.erase(it);
}

void Engine::FreeObject(SceneObject& object) {
  MarkSnapshotDirty();
  _changes.NoteStructure();
  // Components queued for destruction during the tear-down go with the object.
  std::erase_if(_pendingDestroyComponents,
                [&](Component* c) { return c->_object->IsChildOf(object); });
  // This filter and the one above read c->_object, so both must run while the subtree still
  // exists.
  std::erase_if(_buildQueue, [&](Component* c) { return c->_object->IsChildOf(object); });
  auto& siblings = SiblingsOf(object);
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [&](const auto& p) { return p.get() == &object; });
  if (it != siblings.end()) {
    // Taken out of the list before it dies: the destructors run at the closing brace, after the
    // erase, and so find the sibling list in order.
    std::unique_ptr<SceneObject> doomed = std::move(*it);
    siblings.erase(it);
  }
}

void Engine::DestroySceneObjects() {
  // Mark all first, so callbacks during the tear-down cannot queue a doomed object twice.
  for (std::size_t i = 0; i < _roots.size(); ++i) {
    SceneObject& root = *_roots[i];
    // A persistent root is skipped together with everything below it.
    if (!root._persistent && !root._destroyed) {
      MarkDestroyed(root);
      _pendingDestroyObjects.push_back(&root);
    }
  }
  // Also frees whatever else was waiting, so requests made earlier in the frame are finished
  // before this returns.
  RunDestroys();
}

}  // namespace hs
