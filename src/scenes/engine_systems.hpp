#pragma once
// The engine systems every game process runs with: 2D trigger contacts, animators/rigs/
// particles, the draw list and the interface's event system. The app makes one beside its
// engine; scene tests make one beside a HeadlessRunner's engine, so both run the same frame.
// Tweens make themselves on first use (TweenManager::Of).

#include "host/animation_system.hpp"
#include "host/draw_list_builder.hpp"
#include "host/event_system.hpp"
#include "host/physics_2d.hpp"

namespace hs {

class Engine;

struct EngineSystems {
  explicit EngineSystems(Engine& engine)
      : physics(engine), animation(engine), drawList(engine), events(engine) {}

  Physics2D physics;
  AnimationSystem animation;
  DrawListBuilder drawList;
  EventSystem events;
};

}  // namespace hs
