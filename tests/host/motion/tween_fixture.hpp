#pragma once
// Shared fixture of the tween tests: a headless engine whose frames last what the test says,
// with its tween manager in place before the first frame, and a log catcher.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/engine.hpp"
#include "host/motion/tween_manager.hpp"
#include "host/motion/tweens.hpp"
#include "host/core/headless_runner.hpp"
#include "host/core/engine_fixture.hpp"

namespace hs::test {

class TweenTest : public ::testing::Test {
 protected:
  LogCatcher log;  // before the runner: the engine's tear-down may still log
  HeadlessRunner runner{EngineOptions{.fixedStep = 0.0}};
  Engine& engine = runner.GetEngine();
  TweenManager& tweens = TweenManager::Of(engine);

  // One frame covering `seconds` of real time (game time follows the time scale).
  void Frame(double seconds) { runner.Step(seconds); }

  int ErrorCount() const {
    int n = 0;
    for (const auto& line : log.lines) n += line.kind == LogKind::Error ? 1 : 0;
    return n;
  }
};

// Runs a function in Update, once, on the frame after it was armed.
class Once : public Component {
 public:
  void Update() override {
    if (!call) return;
    auto run = std::move(call);
    call = nullptr;
    run();
  }
  std::function<void()> call;
};

}  // namespace hs::test
