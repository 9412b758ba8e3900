#pragma once
// Screen and graphics facts as SDL reports them, for PosixDeviceInfo::SetScreen/SetGraphics.
// The window host calls these after creating its window and renderer, and again on a resize.

#include <SDL.h>

#include "host/services/device_info.hpp"

namespace hs {

class SdlDisplayFacts {
 public:
  // The display the window is on (the first display when `window` is null). Fields SDL cannot
  // tell keep ScreenInfo's defaults; the dpi is never 0 (96 when the display gives none).
  static ScreenInfo Screen(SDL_Window* window);
  // The renderer's driver name, SDL's version and the API behind the driver. The shader level
  // and memory stay 0 (unknown): SDL's renderer does not tell them.
  static GraphicsInfo Graphics(SDL_Renderer* renderer);
};

}  // namespace hs
