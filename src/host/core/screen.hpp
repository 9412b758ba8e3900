#pragma once
// The output size the game lays itself out for: the renderer's output in pixels, as the
// platform last reported it with an AppEvent Resize. Until the first Resize arrives (headless
// runs, the first frame of a window) the default landscape window size stands in, so canvases
// and cameras always have a usable, non-zero size.

#include "util/vector.hpp"

namespace hs {

class Engine;

class Screen {
 public:
  static constexpr int kDefaultWidth = 960;   // pixels
  static constexpr int kDefaultHeight = 640;  // pixels

  static int Width(Engine& engine);
  static int Height(Engine& engine);
  static Vector2 Size(Engine& engine);
};

}  // namespace hs
