/*
 * Checks the order of lifecycle calls on a recording component: awake and enable on creation,
 * start once before the first update.
 */
#include "engine_fixture.hpp"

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

}  // namespace hs::test
