// The frame snapshot is kept between frames while nothing that shapes it changes; whatever does
// change (between frames or late in a frame) shows in the next frame's Update order exactly as a
// fresh walk of the hierarchy would give it.
#include <string>
#include <vector>

#include "host/core/engine_fixture.hpp"
#include "host/core/random.hpp"

namespace hs::test {
namespace {

class FrameSnapshotTest : public EngineTest {
 protected:
  // Hierarchy order of the recorders that should update: objects active in hierarchy,
  // components enabled and not destroyed.
  Lines ExpectedUpdates() const {
    Lines out;
    for (Recorder* r : engine.FindObjectsOfType<Recorder>()) {
      if (r->Enabled()) out.push_back(r->Object().Name() + ".Update");
    }
    return out;
  }
  Lines TakeUpdates() {
    Lines out;
    for (std::string& line : Take()) {
      if (line.ends_with(".Update")) out.push_back(std::move(line));
    }
    return out;
  }

  SceneObject& Pick(std::vector<SceneObject*>& objects) {
    return *objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(objects.size())))];
  }

  // One change of the kind that reorders, adds, removes or switches components.
  void Mutate(std::vector<SceneObject*>& objects) {
    SceneObject& o = Pick(objects);
    switch (random.Range(0, 8)) {
      case 0: o.SetActive(!o.ActiveSelf()); break;
      case 1:
        if (o.ComponentCount() > 0) {
          Component& c = *o.GetComponentAt(0);
          c.SetEnabled(!c.Enabled());
        }
        break;
      case 2: o.SetSiblingIndex(random.Range(0, 4)); break;
      case 3: {
        SceneObject& to = Pick(objects);
        if (!to.IsChildOf(o)) o.SetParent(random.Range(0, 4) == 0 ? nullptr : &to);
        break;
      }
      case 4: AddRecorder(o, o.Name()); break;
      case 5: {
        SceneObject& made = engine.CreateObject("o" + std::to_string(_named++), &o);
        AddRecorder(made, made.Name());
        objects.push_back(&made);
        break;
      }
      case 6:
        if (objects.size() > 8 && o.Parent() != nullptr) {
          o.Destroy();
          std::erase_if(objects, [&](SceneObject* x) { return x->IsChildOf(o); });
        }
        break;
      default: o.SetAsLastSibling(); break;
    }
  }

  Random random{11};
  int _named = 0;
};

TEST_F(FrameSnapshotTest, UpdatesFollowTheHierarchyThroughChangesBetweenAndLateInFrames) {
  std::vector<SceneObject*> objects;
  for (int i = 0; i < 12; ++i) {
    SceneObject* parent = i < 3 ? nullptr : objects[static_cast<std::size_t>(i % 3)];
    SceneObject& o = engine.CreateObject("o" + std::to_string(_named++), parent);
    AddRecorder(o, o.Name());
    objects.push_back(&o);
  }
  bool lateChanges = false;
  const StageId stage = engine.AddStage(FramePhase::Late, [&](Engine&) {
    if (lateChanges) Mutate(objects);
  });
  runner.Step();
  Take();
  for (int frame = 0; frame < 300; ++frame) {
    SCOPED_TRACE(frame);
    lateChanges = frame % 3 == 1;
    if (frame % 3 == 0) {
      for (int k = random.Range(0, 3); k > 0; --k) Mutate(objects);
    }
    const Lines expected = ExpectedUpdates();
    runner.Step();
    ASSERT_EQ(TakeUpdates(), expected);
  }
  engine.RemoveStage(stage);
}

// A sibling moved between two otherwise quiet frames reorders the very next frame.
TEST_F(FrameSnapshotTest, AReorderAloneBetweenFramesReordersTheNextFrame) {
  SceneObject& a = engine.CreateObject("a");
  SceneObject& b = engine.CreateObject("b");
  AddRecorder(a, "a");
  AddRecorder(b, "b");
  runner.Step();
  runner.Step();
  Take();
  b.SetAsFirstSibling();
  runner.Step();
  EXPECT_EQ(TakeUpdates(), (Lines{"b.Update", "a.Update"}));
  b.SetParent(&a);
  runner.Step();
  EXPECT_EQ(TakeUpdates(), (Lines{"a.Update", "b.Update"}));
}

}  // namespace
}  // namespace hs::test
