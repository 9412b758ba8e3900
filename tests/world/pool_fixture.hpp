/*
 * Small object factories and a test base for pool tests. Each factory wraps a lambda that builds
 * one object, as a child when a parent is passed and directly in the engine otherwise. PoolTest
 * holds a log catcher and a headless runner, and MakePools creates the controller and lets the
 * test register its pools, usually from Data, inside one build scope. Errors and Logged then read
 * back what the run logged.
 */
#pragma once
// A headless loop with a pool controller built from small templates: plain objects, floating
// labels and particle effects.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/render/camera.hpp"
#include "host/core/engine.hpp"
#include "host/core/engine_fixture.hpp"
#include "host/animation/particle_system.hpp"
#include "host/core/prefab.hpp"
#include "host/core/rect_transform.hpp"
#include "host/core/scene_object.hpp"
#include "host/ui/text.hpp"
#include "host/core/headless_runner.hpp"
#include "world/floating_text.hpp"
#include "world/pool_controller.hpp"

namespace hs::test {

// An empty object.
inline Prefab PlainTemplate(std::string name = "Thing") {
  // The name is captured by value because the lambda runs later, when the parameter of this
  // function is gone.
  return Prefab([name](Engine& engine, SceneObject* parent) -> SceneObject& {
    return parent != nullptr ? parent->CreateChild(name) : engine.CreateObject(name);
  });
}

// A floating label: rect, text and the animate-and-pool component.
inline Prefab LabelTemplate() {
  return Prefab([](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& object =
        parent != nullptr ? parent->CreateChild("Label") : engine.CreateObject("Label");
    object.AddComponent<Text>();
    object.AddComponent<UITextMiscAnimateAndPool>();
    return object;
  });
}

// A short burst effect.
inline Prefab SparkTemplate() {
  return Prefab([](Engine& engine, SceneObject* parent) -> SceneObject& {
    SceneObject& object =
        parent != nullptr ? parent->CreateChild("Sparks") : engine.CreateObject("Sparks");
    object.AddComponent<ParticleSystem>(ParticleSystem::Settings{
        .duration = 0.5f, .burstCount = 4, .lifetime = 0.5f, .playOnActivate = true});
    return object;
  });
}

class PoolTest : public ::testing::Test {
 protected:
  using PoolType = PoolController::PoolType;
  using PoolParticleType = PoolController::PoolParticleType;

  // Declaration order matters: the catcher is built before the engine and destroyed after it, and
  // `engine` can bind only once `runner` exists.
  LogCatcher log;
  HeadlessRunner runner;
  Engine& engine = runner.GetEngine();

  // A pool controller whose pools are set up by `setUp` before it is created.
  template <class F>
  PoolController& MakePools(F&& setUp) {
    // The scope stays open until the return, so `setUp` has registered its pools before it closes.
    Engine::BuildScope scope(engine);
    SceneObject& object = engine.CreateObject("PoolController");
    PoolController& pools = object.AddComponent<PoolController>();
    setUp(pools);
    return pools;
  }

  static PoolData Data(Prefab prefab, int amount, bool canGrow = true) {
    PoolData data;
    data.ObjectTemplate = std::move(prefab);
    data.Amount = amount;
    data.CanGrow = canGrow;
    return data;
  }

  int Errors() const {
    int n = 0;
    for (const auto& line : log.lines) n += line.kind == LogKind::Error ? 1 : 0;
    return n;
  }
  // Looks for a substring in lines of every kind, so an empty `part` matches as soon as one line
  // was logged.
  bool Logged(const std::string& part) const {
    for (const auto& line : log.lines) {
      if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

}  // namespace hs::test
