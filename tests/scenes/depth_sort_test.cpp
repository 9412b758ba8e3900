#include "scenes/depth_sort.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "host/core/engine.hpp"
#include "host/render/sprite_renderer.hpp"
#include "host/core/headless_runner.hpp"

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

// Orders are written again only when the placement moved, and any move counts: the object's own,
// a parent's, or a new parent.
TEST(DepthSort, OrdersFollowEveryMoveOfTheObjectOrItsParents) {
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  SceneObject& quay = engine.CreateObject("Quay");
  SceneObject& boat = engine.CreateObject("Boat");
  boat.SetPosition({0, 2.0f, 0});
  SceneObject& crate = quay.CreateChild("Crate");
  SpriteRenderer* sprite = nullptr;
  {
    Engine::BuildScope scope(engine);
    sprite = &crate.AddComponent<SpriteRenderer>();
    sprite->SetSortingOrder(1);
    crate.AddComponent<DepthSort>();
  }
  crate.SetLocalPosition({0, 0.5f, 0});
  runner.Step();
  EXPECT_EQ(sprite->SortingOrder(), DepthSort::OrderFor(0.5f) + 1);
  runner.Step();  // standing still
  EXPECT_EQ(sprite->SortingOrder(), DepthSort::OrderFor(0.5f) + 1);
  quay.SetPosition({3.0f, -1.0f, 0});
  runner.Step();
  EXPECT_EQ(sprite->SortingOrder(), DepthSort::OrderFor(-0.5f) + 1);
  crate.SetParent(&boat, /*worldPositionStays=*/false);
  runner.Step();
  EXPECT_EQ(sprite->SortingOrder(), DepthSort::OrderFor(2.5f) + 1);
}

// Heights round to orders as lround does: halves away from zero, the float next to a half to
// its side, up to the highest order an int holds (where lround itself takes over).
TEST(DepthSort, HeightsRoundToOrdersAsTheLibraryRounds) {
  const float values[] = {0.0f,
                          -0.0f,
                          0.005f,
                          -0.005f,
                          0.015f,
                          -0.025f,
                          1.0f,
                          -3.2f,
                          12.345f,
                          std::nextafter(0.005f, 0.0f),
                          std::nextafter(0.005f, 1.0f),
                          std::nextafter(-0.015f, 0.0f),
                          5368709.0f,
                          5368709.12f};
  for (float y : values) {
    const int expected =
        -static_cast<int>(std::lround(y * DepthSort::kStepsPerUnit)) * DepthSort::kSpread;
    EXPECT_EQ(DepthSort::OrderFor(y), expected) << y;
  }
  for (int step = -200000; step <= 200000; ++step) {
    const float y = static_cast<float>(step) * 0.005f;  // every half-step between orders
    for (float near : {std::nextafter(y, -1e9f), y, std::nextafter(y, 1e9f)}) {
      ASSERT_EQ(
          DepthSort::OrderFor(near),
          -static_cast<int>(std::lround(near * DepthSort::kStepsPerUnit)) * DepthSort::kSpread)
          << near;
    }
  }
}

}  // namespace
}  // namespace hs
