/*
 * Pins the order in which the engine calls component callbacks, by attaching recorders that append
 * lines such as a.Awake and comparing them after each change. Changes are made between frames or
 * from inside an onUpdate callback, and runner.Step() advances one frame. Take() returns the lines
 * gathered so far and empties the record, so a bare call discards set-up lines and the next
 * expectation sees just what happened since.
 */
#include <stdexcept>

#include "host/core/engine_fixture.hpp"
#include "host/core/component_handle.hpp"
#include "host/core/prefab.hpp"

namespace hs::test {

TEST_F(EngineTest, ObjectCreatedActiveAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  SceneObject& o = engine.CreateObject("a");
  AddRecorder(o, "a");
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update"}));
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Update"}));
}

TEST_F(EngineTest, ObjectCreatedInactiveAwakesOnFirstActivationAndStartsTheFrameAfter) {
  SceneObject& o = engine.CreateObject("a");
  // Deactivation has to come before the recorder is added, otherwise Awake and OnEnable would run
  // at once.
  o.SetActive(false);
  AddRecorder(o, "a");
  runner.Step();
  EXPECT_TRUE(Take().empty());
  o.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update"}));
}

TEST_F(EngineTest, ReactivationRepeatsEnableAndDisableButNeverAwakeOrStart) {
  SceneObject& o = engine.CreateObject("a");
  AddRecorder(o, "a");
  runner.Step();
  Take();
  // Each round includes a frame spent inactive, which must add no line; the three expected lines
  // come from the two SetActive calls and the second Step.
  for (int round = 0; round < 2; ++round) {
    o.SetActive(false);
    runner.Step();
    o.SetActive(true);
    runner.Step();
    EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnEnable", "a.Update"})) << "round " << round;
  }
}

TEST_F(EngineTest, DisabledComponentAwakesButIsNotEnabledOrUpdated) {
  SceneObject& o = engine.CreateObject("a");
  o.SetActive(false);
  Recorder& r = AddRecorder(o, "a");
  // Disabled before the first activation, so activation yields Awake alone, and OnEnable and Start
  // stay owed until SetEnabled(true).
  r.SetEnabled(false);
  o.SetActive(true);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Awake"}));
  r.SetEnabled(true);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.OnEnable", "a.Start", "a.Update"}));
  r.SetEnabled(false);
  EXPECT_EQ(Take(), (Lines{"a.OnDisable"}));
  EXPECT_TRUE(o.ActiveInHierarchy());
}

TEST_F(EngineTest, ParentActivityCascadesInHierarchyOrder) {
  SceneObject& parent = engine.CreateObject("p");
  SceneObject& child = parent.CreateChild("c");
  SceneObject& grandchild = child.CreateChild("g");
  AddRecorder(parent, "p");
  AddRecorder(child, "c");
  AddRecorder(grandchild, "g");
  Take();
  parent.SetActive(false);
  // The own flag and the effective state diverge here: g is still active itself but counts as
  // inactive because an ancestor is off.
  EXPECT_FALSE(grandchild.ActiveInHierarchy());
  EXPECT_TRUE(grandchild.ActiveSelf());
  EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c.OnDisable", "g.OnDisable"}));
  // The child is switched off while its parent is already off, so no callback is due. When the
  // parent comes back, c stays off and keeps g off with it.
  child.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"p.OnEnable"}));
  // No frame ran before the deactivation, so p's Start is still owed and comes just ahead of its
  // first update.
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"p.Start", "p.Update"}));
}

TEST_F(EngineTest, NothingIsCalledOnAnObjectDeactivatedOrDestroyedEarlierInTheFrame) {
  SceneObject& first = engine.CreateObject("first");
  SceneObject& deactivated = engine.CreateObject("deactivated");
  SceneObject& destroyed = engine.CreateObject("destroyed");
  SceneObject& late = engine.CreateObject("late");
  late.SetActive(false);
  // The killer sits on the first root, so its update runs while the updates of the other objects
  // are still ahead in the same frame.
  Recorder& killer = AddRecorder(first, "first");
  AddRecorder(deactivated, "deactivated");
  AddRecorder(destroyed, "destroyed");
  AddRecorder(late, "late");
  runner.Step();
  Take();

  killer.onUpdate = [&] {
    deactivated.SetActive(false);
    destroyed.Destroy();
    late.SetActive(true);  // activated during the frame: starts next frame
  };
  runner.Step();
  // Activity changes call back at once, in the order the lambda makes them. The destroyed object's
  // two lines come last because destruction is carried out at the end of the frame, and neither it
  // nor the deactivated object gets an Update.
  EXPECT_EQ(Take(), (Lines{"first.Update", "deactivated.OnDisable", "late.Awake", "late.OnEnable",
                           "destroyed.OnDisable", "destroyed.OnDestroy"}));
  // Cleared so that the next frame does not repeat the changes on an object that has been removed.
  killer.onUpdate = nullptr;
  runner.Step();
  // late is last in the hierarchy, yet its Start precedes first.Update: pending starts run before
  // the frame's updates, not just before their own component's.
  EXPECT_EQ(Take(), (Lines{"late.Start", "first.Update", "late.Update"}));
}

TEST_F(EngineTest, UpdatesVisitTheHierarchyDepthFirstInSiblingOrder) {
  SceneObject& a = engine.CreateObject("a");
  SceneObject& b = engine.CreateObject("b");
  SceneObject& a1 = a.CreateChild("a1");
  SceneObject& a2 = a.CreateChild("a2");
  SceneObject& a11 = a1.CreateChild("a11");
  // Recorders are added out of hierarchy order, so the expected sequence cannot come from the
  // order of registration.
  for (SceneObject* o : {&b, &a2, &a11, &a1, &a}) AddRecorder(*o, o->Name());
  a2.SetAsFirstSibling();
  runner.Step();
  Take();
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Update", "a2.Update", "a1.Update", "a11.Update", "b.Update"}));
}

TEST_F(EngineTest, UpdateRunsAtTimeScaleZeroWithZeroDelta) {
  SceneObject& o = engine.CreateObject("a");
  Recorder& r = AddRecorder(o, "a");
  // The start value of -1 tells a delta of zero apart from a callback that did not run.
  float seen = -1.0f;
  r.onUpdate = [&] { seen = r.GetTime().DeltaTime(); };
  engine.GetTime().SetTimeScale(0.0f);
  runner.Step();
  EXPECT_EQ(seen, 0.0f);
  EXPECT_GT(engine.GetTime().UnscaledDeltaTime(), 0.0f);
}

TEST_F(EngineTest, DestroyIsDeferredToTheEndOfTheFrameButHandlesGoStaleAtOnce) {
  SceneObject& o = engine.CreateObject("a");
  SceneObject& child = o.CreateChild("child");
  Recorder& r = AddRecorder(child, "child");
  const ObjectHandle handle = o.Handle();
  const ComponentHandle<Recorder> component(&r);
  ASSERT_EQ(handle.Get(), &o);
  ASSERT_EQ(component.Get(), &r);
  Take();

  // The request marks the whole subtree at once, so both handles and the name lookup miss
  // immediately, while the callbacks wait for the end of the next frame.
  o.Destroy();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(component);
  EXPECT_TRUE(child.IsDestroyed());
  EXPECT_EQ(o.Name(), "a");  // still readable during the frame
  EXPECT_EQ(engine.FindObject("a"), nullptr);
  EXPECT_TRUE(Take().empty());
  runner.Step();
  // The child was awake and enabled, so both closing callbacks are due; Start and Update are
  // skipped because it was marked before the frame began.
  EXPECT_EQ(Take(), (Lines{"child.OnDisable", "child.OnDestroy"}));
  EXPECT_EQ(engine.RootCount(), 0);
}

TEST_F(EngineTest, DestroyingAComponentLeavesItsObject) {
  SceneObject& o = engine.CreateObject("a");
  Recorder& r = AddRecorder(o, "a");
  AddRecorder(o, "b");
  Take();
  engine.Destroy(r);
  // The lookup has to pass over a, which is destroyed but gets its OnDestroy only at the end of
  // the frame, and return b.
  EXPECT_EQ(o.GetComponent<Recorder>()->IsDestroyed(), false);
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"b.Start", "b.Update", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(o.ComponentCount(), 1);
}

// Reads its sibling in Awake: a prefab's components must all exist by then.
class NeedsRecorder : public Component {
 public:
  void Awake() override { sawRecorder = GetComponent<Recorder>() != nullptr; }
  bool sawRecorder = false;
};

TEST_F(EngineTest, PrefabComponentsAwakeAfterTheWholeObjectIsBuilt) {
  const Prefab prefab([this](Engine& e, SceneObject* parent) -> SceneObject& {
    SceneObject& root = e.CreateObject("Zombie", parent);
    // Added ahead of the recorder: if Awake ran inside AddComponent, the lookup would find nothing
    // and sawRecorder would stay false.
    root.AddComponent<NeedsRecorder>();
    AddRecorder(root, "r");
    return root;
  });
  // The name passed here replaces the one the builder gave; the call without a name below keeps
  // Zombie.
  SceneObject& clone = prefab.Instantiate(engine, "Zombie(Clone)");
  EXPECT_EQ(clone.Name(), "Zombie(Clone)");
  EXPECT_TRUE(clone.GetComponent<NeedsRecorder>()->sawRecorder);
  EXPECT_EQ(Take(), (Lines{"r.Awake", "r.OnEnable"}));
  SceneObject& other = prefab.Instantiate(engine);
  EXPECT_NE(&other, &clone);
  EXPECT_EQ(other.Name(), "Zombie");
}

class Thrower : public Component {
 public:
  void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(EngineTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  SceneObject& o = engine.CreateObject("a");
  o.AddComponent<Thrower>();
  AddRecorder(engine.CreateObject("b"), "b");
  Take();
  runner.Step();
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"b.Start", "b.Update", "b.Update"}));
  // Two frames give two entries, so a component that throws stays enabled and is called again in
  // the next frame.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].kind, LogKind::Exception);
  EXPECT_EQ(log.lines[0].text, "runtime_error: boom");
  EXPECT_EQ(log.lines[0].stack, "Thrower.Update ()");
}

TEST_F(EngineTest, PauseAndResumeReachEnabledActiveComponents) {
  AddRecorder(engine.CreateObject("a"), "a");
  SceneObject& off = engine.CreateObject("off");
  AddRecorder(off, "off");
  off.SetActive(false);
  runner.Step();
  Take();
  // Input is queued here and delivered in order inside the next Step, ahead of the updates.
  engine.PushInput(InputEvent::App({.kind = AppEventKind::Pause}));
  engine.PushInput(InputEvent::App({.kind = AppEventKind::Resume}));
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"a.Pause", "a.Resume", "a.Update"}));
}

TEST_F(EngineTest, TearingDownTheEngineDisablesAndDestroysEverything) {
  // Declared outside the runner's scope because the recorder still writes to it while the engine
  // is torn down, and it is read afterwards.
  std::vector<std::string> outside;
  {
    HeadlessRunner local;
    local.GetEngine().CreateObject("x").AddComponent<Recorder>(outside, "x");
    local.Step();
  }
  EXPECT_EQ(outside,
            (Lines{"x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.OnDisable", "x.OnDestroy"}));
}

}  // namespace hs::test

namespace hs::test {

TEST_F(EngineTest, BuildScopesHoldAwakeBackAndDeliverInCreationOrder) {
  {
    Engine::BuildScope outer(engine);
    AddRecorder(engine.CreateObject("save"), "save");
    SceneObject& hidden = engine.CreateObject("hidden");
    hidden.SetActive(false);
    AddRecorder(hidden, "hidden");
    {
      Engine::BuildScope inner(engine);
      AddRecorder(engine.CreateObject("reader"), "reader");
    }
    // Closing the inner scope delivers nothing; the callbacks run when the outer one ends, and
    // hidden gets none because it is inactive then.
    EXPECT_TRUE(Take().empty());
  }
  EXPECT_EQ(Take(), (Lines{"save.Awake", "save.OnEnable", "reader.Awake", "reader.OnEnable"}));
}

TEST_F(EngineTest, ChildrenMadeUnderADestroyedParentGoWithIt) {
  SceneObject& parent = engine.CreateObject("p");
  parent.Destroy();
  // A child made under a destroyed parent counts as destroyed from the start. It gets no Awake,
  // and so no OnDisable or OnDestroy is owed at the end of the frame.
  SceneObject& child = parent.CreateChild("c");
  AddRecorder(child, "c");
  EXPECT_TRUE(child.IsDestroyed());
  EXPECT_FALSE(child.Handle());
  runner.Step();
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(engine.RootCount(), 0);
}

TEST_F(EngineTest, ARecycledHandleSlotDoesNotReviveAStaleHandle) {
  SceneObject& first = engine.CreateObject("first");
  const ObjectHandle stale = first.Handle();
  first.Destroy();
  runner.Step();
  // The new objects give the freed slot a chance to be reused; the old handle must still yield
  // null and not one of them.
  for (int i = 0; i < 8; ++i) engine.CreateObject("new");
  EXPECT_EQ(stale.Get(), nullptr);
  EXPECT_EQ(ObjectHandle(nullptr).Get(), nullptr);
}

TEST_F(EngineTest, SteppingFromInsideAFrameIsRefused) {
  Recorder& r = AddRecorder(engine.CreateObject("a"), "a");
  // The nested call logs an error and returns without running a frame. If it ran one, this
  // callback would be reached again and recurse without end.
  r.onUpdate = [this] { engine.Step(); };
  runner.Step();
  EXPECT_EQ(engine.GetTime().FrameCount(), 1);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].kind, LogKind::Error);
}

}  // namespace hs::test
