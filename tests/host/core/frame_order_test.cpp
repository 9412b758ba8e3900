/*
 * Pins down the order in which one frame runs its stages, updates, routines, timed calls and
 * deferred destruction, and how stages behave when they are removed, added or throw while running.
 * Components and stages write words into the fixture's journal, and comparing that with a literal
 * list checks the order. A warm-up frame is run and discarded first, so start-up lines do not mix
 * with the frame under test.
 */
#include <stdexcept>

#include "host/core/engine_fixture.hpp"

namespace hs::test {

// One of everything the frame runs, each writing to the journal.
class Everything : public Component {
 public:
  explicit Everything(std::vector<std::string>& journal) : _journal(journal) {}
  void Start() override {
    _journal.push_back("Start");
    // The routine and the repeating call are both set going here, so an object that never starts
    // adds neither to the journal.
    StartRoutine(Loop());
    InvokeRepeating(&Everything::Call, 0.0f, 1.0f / 60.0f);
  }
  void Update() override { _journal.push_back("Update"); }
  void OnDestroy() override { _journal.push_back("Destroy"); }
  void Call() { _journal.push_back("Call"); }

 private:
  Routine Loop() {
    for (;;) {
      // Waits before writing, so starting the routine puts no line in the journal. The loop has no
      // end of its own.
      co_await WaitFrame{};
      _journal.push_back("Routine");
    }
  }
  std::vector<std::string>& _journal;
};

class Stage : public IFrameStage {
 public:
  Stage(std::vector<std::string>& journal, std::string name)
      : _journal(journal), _name(std::move(name)) {}
  void RunStage(Engine&) override { _journal.push_back(_name); }

 private:
  std::vector<std::string>& _journal;
  std::string _name;
};

TEST_F(EngineTest, AFrameRunsItsPartsInTheDocumentedOrder) {
  // Registered out of order on purpose: the phase decides, not the registration.
  Stage draw(journal, "Draw"), late(journal, "Late"), tweens(journal, "Tweens"),
      triggers(journal, "Triggers"), input(journal, "Input");
  engine.AddStage(FramePhase::Draw, draw, "Draw");
  engine.AddStage(FramePhase::Late, late, "Late");
  engine.AddStage(FramePhase::Tweens, tweens, "Tweens");
  engine.AddStage(FramePhase::Triggers, triggers, "Triggers");
  engine.AddStage(FramePhase::Input, input, "Input");
  engine.CreateObject("e").AddComponent<Everything>(journal);
  SceneObject& doomed = engine.CreateObject("doomed");
  doomed.AddComponent<Everything>(journal);
  // Inactive before the first frame, so its component adds no Update, Routine or Call line, and
  // the only trace of it below is Destroy.
  doomed.SetActive(false);

  runner.Step();
  Take();
  // Requested after the journal was emptied, so the Destroy line lands in the measured frame. It
  // is expected between Late and Draw, not at the moment of this call.
  doomed.Destroy();
  runner.Step();
  EXPECT_EQ(Take(), (Lines{"Input", "Triggers", "Update", "Routine", "Call", "Tweens", "Late",
                           "Destroy", "Draw"}));
}

TEST_F(EngineTest, StagesCanBeRemovedEvenFromInsideThemselvesAndThrowingOnesAreLogged) {
  int runs = 0;
  // Declared ahead of the stage and captured by reference, because the id is known only once
  // AddStage has returned, while the callback runs later.
  StageId self = 0;
  self = engine.AddStage(
      FramePhase::Tweens,
      [&](Engine& e) {
        ++runs;
        e.RemoveStage(self);
      },
      "OneShot");
  engine.AddStage(
      FramePhase::Late, [](Engine&) { throw std::runtime_error("stage broke"); }, "Broken");
  int added = 0;
  engine.AddStage(
      FramePhase::Draw,
      [&](Engine& e) {
        // `added` is still 0 when frame 1 draws, so one stage is added. It counts to 1 in the
        // Input phase of frame 2, before that frame draws, so no second one follows.
        if (added == 0)
          e.AddStage(
              FramePhase::Input, [&](Engine&) { ++added; }, "Added");
      },
      "Adder");
  runner.RunFrames(3);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(added, 2);  // joined at the end of frame 1, so it ran in frames 2 and 3
  // The throwing stage stays registered and logs once in each of the three frames, under the name
  // it was given.
  ASSERT_EQ(log.lines.size(), 3u);
  EXPECT_EQ(log.lines[0].stack, "Broken.RunStage ()");
}

}  // namespace hs::test
