/*
 * Loads two small scenes through the scene manager and checks when the switch happens, what is
 * torn down and which singletons survive. A scene is a registered function that fills the engine
 * with objects when it is loaded. Outside a frame LoadScene switches at once, while a call made
 * during a frame, or an asynchronous load, switches at the end of a frame. Recorders write the
 * lifecycle calls into a journal that Take() hands over and empties.
 */
#include "host/core/engine_fixture.hpp"
#include "host/core/singleton_component.hpp"

namespace hs::test {

// Uses the default rules: a duplicate removes itself and the first one survives a scene load.
class Keeper : public SingletonComponent<Keeper> {
 public:
  Keeper() = default;
  int awakes = 0;
  void Awake() override { ++awakes; }
};

// Takes the opposite choice on both rules: duplicates stay but are not registered, and a scene
// load removes the component.
class Gate : public SingletonComponent<Gate> {
 public:
  Gate()
      : SingletonComponent({.duplicate = SingletonRules::DuplicateRule::KeepUnregistered,
                            .persistence = SingletonRules::Persistence::SceneOnly}) {}
};

class SceneTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.Scenes().RegisterScene("Loading", [this](Engine& e) {
      AddRecorder(e.CreateObject("logo"), "logo");
      e.CreateObject("keeper").AddComponent<Keeper>();
    });
    engine.Scenes().RegisterScene("Game", [this](Engine& e) {
      AddRecorder(e.CreateObject("world"), "world");
      e.CreateObject("keeper").AddComponent<Keeper>();  // the duplicate removes itself
      e.CreateObject("gate").AddComponent<Gate>();
    });
  }
};

TEST_F(SceneTest, HeldActivationStopsAtNinetyPercentUntilAllowed) {
  engine.Scenes().LoadScene("Loading");
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Loading");
  Keeper* keeper = Keeper::Instance;
  ASSERT_NE(keeper, nullptr);
  runner.RunFrames(30);
  // 30 frames of 1/60 s since the load.
  EXPECT_FLOAT_EQ(engine.GetTime().TimeSinceLevelLoad(), 0.5f);

  auto op = engine.Scenes().LoadSceneAsync("Game");
  ASSERT_NE(op, nullptr);
  // Set before any frame runs, so the load cannot activate the scene while its progress climbs.
  op->SetAllowSceneActivation(false);
  EXPECT_EQ(op->Progress(), 0.0f);
  runner.RunFrames(10);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Loading");
  // Empties the journal, leaving only the calls of the switching frame for the comparison below.
  Take();

  op->SetAllowSceneActivation(true);
  runner.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(op->Progress(), 1.0f);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Game");
  EXPECT_EQ(engine.GetTime().TimeSinceLevelLoad(), 0.0f);
  // The old scene still gets its update in this frame and is torn down before the new one wakes,
  // whose first Update waits for the next frame.
  EXPECT_EQ(Take(), (Lines{"logo.Update", "logo.OnDisable", "logo.OnDestroy", "world.Awake",
                           "world.OnEnable"}));
  // The persistent singleton stayed, ahead of the new scene; its duplicate is gone.
  runner.Step();
  EXPECT_EQ(Keeper::Instance, keeper);
  // A second Awake would mean that the component had been made anew.
  EXPECT_EQ(keeper->awakes, 1);
  EXPECT_EQ(engine.FindObjectsOfType<Keeper>().size(), 1u);
  EXPECT_EQ(engine.GetRoot(0)->Name(), "keeper");
  EXPECT_EQ(engine.GetRoot(1)->Name(), "world");
  EXPECT_FLOAT_EQ(engine.GetTime().TimeSinceLevelLoad(), 1.0f / 60.0f);
}

TEST_F(SceneTest, ASingletonThatKeepsDuplicatesOnlyRegistersTheFirst) {
  engine.Scenes().LoadScene("Game");
  Gate* first = Gate::Instance;
  ASSERT_NE(first, nullptr);
  Gate& second = engine.CreateObject("gate2").AddComponent<Gate>();
  EXPECT_EQ(Gate::Instance, first);
  EXPECT_TRUE(second.HasAwoken());
  EXPECT_FALSE(second.IsInstance());
  // Scene-only: the next load takes it away and clears Instance.
  engine.Scenes().LoadScene("Loading");
  EXPECT_EQ(Gate::Instance, nullptr);
}

TEST_F(SceneTest, InstanceIsClearedWhenTheRegisteredOneIsDestroyed) {
  engine.Scenes().LoadScene("Loading");
  ASSERT_NE(Keeper::Instance, nullptr);
  Keeper::Instance->Object().Destroy();
  EXPECT_NE(Keeper::Instance, nullptr);  // until the end of the frame
  runner.Step();
  EXPECT_EQ(Keeper::Instance, nullptr);
}

TEST_F(SceneTest, LoadSceneDuringAFrameSwitchesAtItsEnd) {
  engine.Scenes().LoadScene("Loading");
  Recorder& logo = *engine.FindObjectOfType<Recorder>();
  logo.onUpdate = [this] {
    engine.Scenes().LoadScene("Game");
    // The old scene stays active for the rest of the frame.
    EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Loading");
  };
  runner.Step();
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Game");
}

TEST_F(SceneTest, UnknownScenesAreReportedAndChangeNothing) {
  engine.Scenes().LoadScene("Loading");
  engine.Scenes().LoadScene("Nowhere");
  EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Loading");
  // One line from each of the two failed loads; the asynchronous one also returns null.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].kind, LogKind::Error);
}

}  // namespace hs::test
