#pragma once
// The engine systems every game process runs with: 2D trigger contacts, animators/rigs/
// particles, the interface's layout pass, the draw list and the interface's event system. The app makes one beside its
// engine; scene tests make one beside a HeadlessRunner's engine, so both run the same frame.
// The tween manager is made here too, so its stage runs from the very first frame.

#include "host/animation/animation_system.hpp"
#include "host/draw/draw_list_builder.hpp"
#include "host/ui/event_system.hpp"
#include "host/ui/layout_system.hpp"
#include "host/physics/physics_2d.hpp"
#include "host/motion/tween_manager.hpp"

namespace hs {

class Engine;
class ITextMeasurer;

struct EngineSystems {
  // `text` measures labels for the layout pass (null: labels ask it for no size).
  explicit EngineSystems(Engine& engine, ITextMeasurer* text = nullptr)
      : tweens(TweenManager::Of(engine)),
        physics(engine),
        animation(engine),
        layout(engine, text),
        drawList(engine),
        events(engine) {}

  TweenManager& tweens;

  Physics2D physics;
  AnimationSystem animation;
  LayoutSystem layout;
  DrawListBuilder drawList;
  EventSystem events;
};

}  // namespace hs
