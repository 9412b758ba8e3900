/*
 * Reads the output size from the engine's input on each call and replaces a non-positive dimension
 * on its own, so 0 x 720 gives 960 x 720.
 */
#include "host/core/screen.hpp"

#include "host/core/engine.hpp"

namespace hs {

int Screen::Width(Engine& engine) {
  const int w = engine.GetInput().ScreenWidth();
  return w > 0 ? w : kDefaultWidth;
}

int Screen::Height(Engine& engine) {
  const int h = engine.GetInput().ScreenHeight();
  return h > 0 ? h : kDefaultHeight;
}

Vector2 Screen::Size(Engine& engine) {
  return {static_cast<float>(Width(engine)), static_cast<float>(Height(engine))};
}

}  // namespace hs
