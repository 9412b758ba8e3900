#include "scenes/depth_sort.hpp"

#include <gtest/gtest.h>

#include "host/engine.hpp"
#include "host/sprite_renderer.hpp"
#include "platform/headless/headless_runner.hpp"

namespace hs {
namespace {

TEST(DepthSort, TheLowerCharacterIsDrawnInFrontAndKeepsItsLayersInOrder) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SceneObject& front = engine.CreateObject("Front");
  SceneObject& back = engine.CreateObject("Back");
  SpriteRenderer* bodies[2] = {};
  SpriteRenderer* hairs[2] = {};
  int i = 0;
  for (SceneObject* object : {&front, &back}) {
    Engine::BuildScope scope(engine);
    bodies[i] = &object->AddComponent<SpriteRenderer>();
    bodies[i]->SetSortingOrder(1);
    hairs[i] = &object->CreateChild("Hair").AddComponent<SpriteRenderer>();
    hairs[i]->SetSortingOrder(2);
    object->AddComponent<DepthSort>();
    ++i;
  }
  front.SetPosition({0, -0.4f, 0});
  back.SetPosition({0, 1.2f, 0});
  runner.Step();
  runner.Step();
  EXPECT_GT(bodies[0]->SortingOrder(), hairs[1]->SortingOrder());
  EXPECT_EQ(hairs[0]->SortingOrder(), bodies[0]->SortingOrder() + 1);
  // Walking past each other swaps them.
  front.SetPosition({0, 1.5f, 0});
  runner.Step();
  EXPECT_LT(hairs[0]->SortingOrder(), bodies[1]->SortingOrder());
}

}  // namespace
}  // namespace hs
