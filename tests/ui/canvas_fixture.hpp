#pragma once
// Shared set-up of the tests of the interface components: a headless engine with its tween
// service and event system, and a 960 x 640 canvas at scale 1.

#include <gtest/gtest.h>

#include "host/core/headless_runner.hpp"
#include "host/motion/tween_manager.hpp"
#include "host/ui/canvas.hpp"
#include "host/ui/event_system.hpp"

namespace hs::test {

class CanvasTest : public ::testing::Test {
 protected:
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();
  TweenManager& tweens = TweenManager::Of(engine);
  EventSystem events{engine};
  SceneObject& canvas = engine.CreateObject("Canvas");

  CanvasTest() {
    canvas.AddComponent<Canvas>();
    engine.PushInput(InputEvent::App({.kind = AppEventKind::Resize, .width = 960, .height = 640}));
  }
};

}  // namespace hs::test
