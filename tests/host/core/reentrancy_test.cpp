// Callbacks that change the scene while the engine walks it: the walks must stay safe and the
// OnEnable/OnDisable pairs must stay matched.
#include "host/core/engine_fixture.hpp"

namespace hs::test {

// Counts enable and disable calls and forwards each callback to a function the test may set; an
// unset one is skipped.
class Hook : public Component {
 public:
  std::function<void(Hook&)> onEnable, onDisable, onDestroy, onUpdate;
  int enables = 0;
  int disables = 0;
  void OnEnable() override {
    // Counted before the hook runs, so the count holds even if the hook deactivates the object.
    ++enables;
    if (onEnable) onEnable(*this);
  }
  void OnDisable() override {
    ++disables;
    if (onDisable) onDisable(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
};

TEST_F(EngineTest, DeactivatingItselfInOnEnableSendsTheMatchingOnDisable) {
  SceneObject& o = engine.CreateObject("o");
  o.SetActive(false);
  Hook& h = o.AddComponent<Hook>();
  // The object goes inactive again while SetActive(true) is still running, and the enable already
  // sent must be answered by one disable.
  h.onEnable = [](Hook& self) { self.Object().SetActive(false); };
  o.SetActive(true);
  EXPECT_EQ(h.enables, 1);
  EXPECT_EQ(h.disables, 1);
  EXPECT_FALSE(o.ActiveSelf());
}

TEST_F(EngineTest, DestroyingItselfAndOthersInOnDisableIsSafe) {
  SceneObject& a = engine.CreateObject("a");
  SceneObject& b = engine.CreateObject("b");
  Hook& ha = a.AddComponent<Hook>();
  Hook& hb = b.AddComponent<Hook>();
  // Both destroy requests arrive while a's deactivation is still running. b is still enabled, so
  // one OnDisable and one OnDestroy are due to it by the end of the next frame.
  ha.onDisable = [&b](Hook& self) {
    self.Object().Destroy();
    b.Destroy();
  };
  int bDestroyed = 0;
  int bDisables = 0;
  hb.onDisable = [&](Hook&) { ++bDisables; };
  hb.onDestroy = [&](Hook&) { ++bDestroyed; };
  a.SetActive(false);
  runner.Step();
  EXPECT_EQ(engine.RootCount(), 0);
  EXPECT_EQ(bDestroyed, 1);
  EXPECT_EQ(bDisables, 1);
}

TEST_F(EngineTest, OnDestroyMayDestroyAndCreateObjects) {
  SceneObject& a = engine.CreateObject("a");
  SceneObject& b = engine.CreateObject("b");
  SceneObject& b1 = b.CreateChild("b1");
  int b1Disables = 0;
  b1.AddComponent<Hook>().onDisable = [&](Hook&) { ++b1Disables; };
  // Runs while the frame's destructions are carried out. b1 is requested directly and again
  // through its parent but must be disabled once, and the spawned object must survive the same
  // pass.
  a.AddComponent<Hook>().onDestroy = [&](Hook&) {
    b1.Destroy();
    b.Destroy();
    engine.CreateObject("spawned");
  };
  a.Destroy();
  runner.Step();
  EXPECT_EQ(b1Disables, 1);
  ASSERT_EQ(engine.RootCount(), 1);
  EXPECT_EQ(engine.GetRoot(0)->Name(), "spawned");
}

TEST_F(EngineTest, ReparentingAndAddingDuringUpdatesIsSafe) {
  SceneObject& holder = engine.CreateObject("holder");
  for (int i = 0; i < 4; ++i) holder.CreateChild("c" + std::to_string(i)).AddComponent<Hook>();
  SceneObject& other = engine.CreateObject("other");
  int updates = 0;
  for (int i = 0; i < holder.ChildCount(); ++i) {
    holder.GetChild(i)->GetComponent<Hook>()->onUpdate = [&](Hook& self) {
      ++updates;
      // Takes the child out of the list being walked and puts it under an object visited later.
      // Exactly four updates mean that no sibling was skipped and none ran twice.
      self.Object().SetParent(&other);
      // The added hook has no onUpdate, so it cannot raise the count.
      self.Object().AddComponent<Hook>();
      engine.CreateObject("extra", &self.Object());
    };
  }
  runner.Step();
  EXPECT_EQ(updates, 4);
  EXPECT_EQ(holder.ChildCount(), 0);
  EXPECT_EQ(other.ChildCount(), 4);
}

TEST_F(EngineTest, ASceneSwitchStopsTheOldScenesRoutinesAndCallsWhilePersistentOnesGoOn) {
  class Ticker : public Component {
   public:
    int ticks = 0;
    void Start() override { StartRoutine(Tick()); }
    Routine Tick() {
      // Ticks once per frame and has no end of its own, so it runs until something stops it.
      for (;;) {
        ++ticks;
        co_await WaitFrame{};
      }
    }
  };
  Ticker* sceneTicker = nullptr;
  engine.Scenes().RegisterScene("A", [&](Engine& e) {
    sceneTicker = &e.CreateObject("t").AddComponent<Ticker>();
    // Still pending when scene B replaces A; running at any time fails the test.
    sceneTicker->Invoke([] { FAIL() << "a call of a scene that is gone ran"; }, 0.5f);
  });
  engine.Scenes().RegisterScene("B", [](Engine&) {});
  engine.Scenes().LoadScene("A");
  SceneObject& keep = engine.CreateObject("keep");
  Ticker& kept = keep.AddComponent<Ticker>();
  engine.DontDestroyOnLoad(keep);
  runner.RunFrames(2);
  // Read before the switch, because the scene's objects go away with it and the pointer is of no
  // use afterwards.
  EXPECT_EQ(sceneTicker->ticks, 2);
  engine.Scenes().LoadScene("B");
  // The old scene's routine is gone as soon as LoadScene returns, without waiting for a frame.
  EXPECT_EQ(engine.Routines().RunningCount(), 1);
  runner.RunFrames(60);
  // 2 ticks before the switch and 60 after it, with none lost or doubled.
  EXPECT_EQ(kept.ticks, 62);
  EXPECT_EQ(engine.RootCount(), 1);
}

}  // namespace hs::test
