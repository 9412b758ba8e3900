/*
 * Checks the record of changes that lets a reader ask what was altered after a given moment. The
 * tests share one pattern: take a checkpoint, make an edit, then query with that moment and expect
 * a yes only for what the edit touched. Queries about one object or component are static and take
 * it as an argument, while scene-wide ones go through the engine's record. Placement needs a read
 * before the edit, because that query also starts tracking the object. Removals need a frame step
 * before they show.
 */
#include "host/core/change_record.hpp"

#include <functional>

#include "host/core/engine_fixture.hpp"
#include "host/render/sprite_renderer.hpp"

namespace hs::test {
namespace {

class ChangeRecordTest : public EngineTest {
 protected:
  // Bound after the base fixture has built its engine, so the reference is valid from the start of
  // each test body.
  ChangeRecord& changes = engine.Changes();
};

// A stage's window: what changed after its previous checkpoint, its own callbacks' changes
// (made after it took the checkpoint) included, and nothing made before.
TEST_F(ChangeRecordTest, AWindowHoldsExactlyTheChangesSinceThePreviousCheckpoint) {
  SceneObject& o = engine.CreateObject("o");
  o.SetLayer(3);
  // Both the creation and SetLayer(3) come before this moment, so the window it opens starts out
  // empty.
  const ChangeMoment first = changes.Checkpoint();
  EXPECT_FALSE(ChangeRecord::LayerSince(o, first));
  o.SetLayer(4);  // after the checkpoint, as a callback of the stage would
  const ChangeMoment second = changes.Checkpoint();
  EXPECT_TRUE(ChangeRecord::LayerSince(o, first));
  EXPECT_FALSE(ChangeRecord::LayerSince(o, second));
  o.SetLayer(4);  // the same value marks nothing
  EXPECT_FALSE(ChangeRecord::LayerSince(o, second));
  EXPECT_TRUE(ChangeRecord::LayerSince(o, 0));  // a stage's first run sees everything
}

TEST_F(ChangeRecordTest, APlacementChangeMarksEveryObjectBelowThatWasReadSince) {
  SceneObject& parent = engine.CreateObject("parent");
  SceneObject& child = parent.CreateChild("child");
  SceneObject& grandchild = child.CreateChild("grandchild");
  SceneObject& other = engine.CreateObject("other");
  ChangeMoment since = changes.Checkpoint();
  for (SceneObject* o : {&parent, &child, &grandchild, &other}) {
    // These reads must come before the turn below: a placement change marks the objects that were
    // read since the last one, so an unread object would not be a fair check.
    EXPECT_FALSE(ChangeRecord::PlacedSince(*o, since));  // also tracks each
  }
  parent.SetLocalEulerAngles({0, 0, 30});
  // The grandchild is asked before the child, so its yes cannot depend on the child having been
  // queried first.
  EXPECT_TRUE(ChangeRecord::PlacedSince(grandchild, since));
  EXPECT_TRUE(ChangeRecord::PlacedSince(child, since));
  EXPECT_FALSE(ChangeRecord::PlacedSince(other, since));

  // Two moves with no read between: the second stops at once, the first already marked.
  since = changes.Checkpoint();
  // Reads the grandchild again to renew its tracking, which the previous move used up, and shows
  // that the new window starts empty.
  EXPECT_FALSE(ChangeRecord::PlacedSince(grandchild, since));
  parent.SetLocalPosition({1, 0, 0});
  parent.SetLocalPosition({2, 0, 0});
  EXPECT_TRUE(ChangeRecord::PlacedSince(grandchild, since));
  // Child and grandchild sit at their parents' origins, so the turn of 30 degrees adds no offset
  // and the world x is that of the parent's second move, 2.
  EXPECT_EQ(grandchild.Position().x, 2.0f);

  // Unchanged bits mark nothing; a new parent moves the world placement.
  since = changes.Checkpoint();
  EXPECT_FALSE(ChangeRecord::PlacedSince(child, since));
  child.SetLocalPosition(child.LocalPosition());
  EXPECT_FALSE(ChangeRecord::PlacedSince(child, since));
  // Keeping the local placement means the world one is worked out anew from the new parent, and
  // the mark has to reach the grandchild as well.
  child.SetParent(&other, /*worldPositionStays=*/false);
  EXPECT_TRUE(ChangeRecord::PlacedSince(grandchild, since));
}

TEST_F(ChangeRecordTest, ActivationMarksTheComponentsThatTurnedOnOrOff) {
  SceneObject& parent = engine.CreateObject("parent");
  SceneObject& child = parent.CreateChild("child");
  Recorder& below = AddRecorder(child, "below");
  Recorder& disabled = AddRecorder(child, "disabled");
  // Switched off before the checkpoint, so this change lies outside the window that is tested
  // next.
  disabled.SetEnabled(false);
  ChangeMoment since = changes.Checkpoint();
  // What counts is whether a component is effectively on, which takes both its own flag and an
  // active object. Here `below` goes from on to off, while `disabled` was off already.
  parent.SetActive(false);
  EXPECT_TRUE(ChangeRecord::ActivationSince(below, since));
  EXPECT_FALSE(ChangeRecord::ActivationSince(disabled, since));  // it stayed off
  since = changes.Checkpoint();
  below.SetEnabled(false);  // on an inactive object: stays off
  EXPECT_FALSE(ChangeRecord::ActivationSince(below, since));
  parent.SetActive(true);
  disabled.SetEnabled(true);
  EXPECT_TRUE(ChangeRecord::ActivationSince(disabled, since));
  // Its own flag has been false since before the parent came back, so it was off throughout and
  // gets no mark.
  EXPECT_FALSE(ChangeRecord::ActivationSince(below, since));
}

TEST_F(ChangeRecordTest, ComponentsAndStructureMarkTheirObjectAndTheScene) {
  SceneObject& a = engine.CreateObject("a");
  SceneObject& b = engine.CreateObject("b");
  ChangeMoment since = changes.Checkpoint();
  Recorder& added = AddRecorder(a, "added");
  EXPECT_TRUE(ChangeRecord::ComponentsSince(a, since));
  EXPECT_FALSE(ChangeRecord::ComponentsSince(b, since));
  EXPECT_TRUE(changes.AttachedSince(since));
  EXPECT_TRUE(changes.StructureSince(since));

  // A new window leaves out the attachment made above, so the last check of this group can show
  // that a removal does not count as an attachment.
  since = changes.Checkpoint();
  engine.Destroy(added);
  runner.Step();  // freed at the end of the frame
  EXPECT_TRUE(ChangeRecord::ComponentsSince(a, since));
  EXPECT_TRUE(changes.AnyComponentsSince(since));
  EXPECT_TRUE(changes.StructureSince(since));
  EXPECT_FALSE(changes.AttachedSince(since));

  struct Case {
    const char* change;
    std::function<void()> make;
  };
  // The cases run in this order on one shared scene. The last one frees `b`, which the second
  // still uses, so it has to stay last.
  const Case cases[] = {
      {"new object", [&] { engine.CreateObject("c"); }},
      {"new parent", [&] { b.SetParent(&a); }},
      {"sibling place", [&] { engine.CreateObject("d").SetAsFirstSibling(); }},
      {"object freed", [&] { b.Destroy(); runner.Step(); }},
  };
  for (const Case& c : cases) {
    // A checkpoint for each case keeps the mark of one from satisfying the next.
    since = changes.Checkpoint();
    c.make();
    EXPECT_TRUE(changes.StructureSince(since)) << c.change;
    EXPECT_FALSE(changes.AnyComponentsSince(since)) << c.change;
  }
  since = changes.Checkpoint();
  // Layer and placement have marks of their own and must leave the structure mark alone.
  a.SetLayer(5);
  a.SetPosition({1, 2, 0});
  EXPECT_FALSE(changes.StructureSince(since));
}

TEST_F(ChangeRecordTest, ARendererMarksItsSettingsOnlyWhenAValueChanges) {
  SceneObject& o = engine.CreateObject("o");
  auto& renderer = o.AddComponent<SpriteRenderer>();
  EXPECT_EQ(renderer.Roles(), SpriteRenderer::kComponentRoles);
  // Taken after the component was added, so nothing from its set-up falls in the window.
  ChangeMoment since = changes.Checkpoint();
  renderer.SetColor(renderer.GetColor());
  renderer.SetSortingOrder(renderer.SortingOrder());
  EXPECT_FALSE(ChangeRecord::SettingsSince(renderer, since));
  renderer.SetFlipX(true);
  EXPECT_TRUE(ChangeRecord::SettingsSince(renderer, since));
}

TEST_F(ChangeRecordTest, EveryFrameBeginsWithACheckpoint) {
  SceneObject& o = engine.CreateObject("o");
  runner.Step();
  const ChangeMoment frame = changes.ThisFrame();
  EXPECT_GT(frame, 0u);
  o.SetLayer(1);
  // An edit made between two steps still belongs to the frame that began last. The next step takes
  // a new checkpoint, and the edit drops out of the window.
  EXPECT_TRUE(ChangeRecord::LayerSince(o, changes.ThisFrame()));
  runner.Step();
  EXPECT_GT(changes.ThisFrame(), frame);
  EXPECT_FALSE(ChangeRecord::LayerSince(o, changes.ThisFrame()));
}

}  // namespace
}  // namespace hs::test
