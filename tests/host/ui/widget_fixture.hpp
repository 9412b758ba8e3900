#pragma once
// Shared set-up of the widget tests: a 960 x 640 canvas at scale 1 with an event system, and a
// finger to drive it frame by frame.

#include <gtest/gtest.h>

#include "host/ui/event_system.hpp"
#include "host/ui/ui_fixture.hpp"

namespace hs::test {

class WidgetTest : public UiTest {
 protected:
  EventSystem events{engine};
  Canvas& canvas = MakeCanvas();
  static constexpr Vector2 kCentre{480, 320};  // the canvas origin on screen

  // One finger event, then a frame.
  void Finger(TouchPhase phase, Vector2 screen) {
    engine.PushInput(InputEvent::Touch({.phase = phase, .x = screen.x, .y = screen.y}));
    runner.Step();
  }
  void Tap(Vector2 screen) {
    Finger(TouchPhase::Began, screen);
    Finger(TouchPhase::Ended, screen);
  }
  // Down at `from`, `steps` moves to `to`, up there.
  void Drag(Vector2 from, Vector2 to, int steps = 4) {
    Finger(TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i) {
      Finger(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
    }
    Finger(TouchPhase::Ended, to);
  }
};

}  // namespace hs::test
