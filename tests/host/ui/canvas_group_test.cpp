#include "host/ui/canvas_group.hpp"

#include <gtest/gtest.h>

#include "host/core/engine.hpp"
#include "host/core/headless_runner.hpp"

namespace hs {
namespace {

TEST(CanvasGroup, NestedGroupsCombineUpToOneThatIgnoresItsParents) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SceneObject& screen = engine.CreateObject("Screen");
  SceneObject& panel = screen.CreateChild("Panel");
  SceneObject& button = panel.CreateChild("Row").CreateChild("Button");

  auto& outer = screen.AddComponent<CanvasGroup>();
  outer.SetAlpha(0.5f);
  outer.SetBlocksRaycasts(false);
  auto& inner = panel.AddComponent<CanvasGroup>();
  inner.SetAlpha(0.5f);
  inner.SetInteractable(false);
  CanvasGroup::Effect e = CanvasGroup::EffectOn(button);
  EXPECT_FLOAT_EQ(e.alpha, 0.25f);
  EXPECT_FALSE(e.interactable);
  EXPECT_FALSE(e.blocksRaycasts);

  inner.SetIgnoreParentGroups(true);
  e = CanvasGroup::EffectOn(button);
  EXPECT_FLOAT_EQ(e.alpha, 0.5f);
  EXPECT_TRUE(e.blocksRaycasts);

  inner.SetEnabled(false);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(button).alpha, 0.5f);
}

// Groups come and go with screens: one added later counts at once, a destroyed one stops
// counting at the request and stays gone once freed, and a second group on the same object
// still counts after the first is gone.
TEST(CanvasGroup, AGroupCountsFromItsCreationUntilItIsDestroyed) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SceneObject& screen = engine.CreateObject("Screen");
  SceneObject& button = screen.CreateChild("Button");
  EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(button).alpha, 1.0f);

  auto& first = screen.AddComponent<CanvasGroup>();
  first.SetAlpha(0.5f);
  auto& second = screen.AddComponent<CanvasGroup>();
  second.SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(button).alpha, 0.25f);

  engine.Destroy(first);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(button).alpha, 0.5f);
  runner.Step();
  EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(button).alpha, 0.5f);

  engine.Destroy(screen);
  runner.Step();
  SceneObject& next = engine.CreateObject("Next");
  EXPECT_FLOAT_EQ(CanvasGroup::EffectOn(next.CreateChild("Button")).alpha, 1.0f);
}

}  // namespace
}  // namespace hs
