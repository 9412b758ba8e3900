/*
 * Asks SDL afresh on each call and fills plain ScreenInfo and GraphicsInfo values, keeping nothing
 * between calls. A query that fails leaves a default or a named fallback in its field, so both
 * methods also work without a window or renderer.
 */
#include "platform/sdl/sdl_display_facts.hpp"

#include <string>
#include <string_view>

namespace hs {
namespace {

constexpr float kFallbackDpi = 96.0f;

// The prefix tests group numbered drivers: "direct3d11" gives "Direct3D" and "opengles2" gives
// "OpenGL ES". An unlisted driver comes back under its own name.
std::string ApiOf(std::string_view driver) {
  if (driver == "opengl") return "OpenGL";
  if (driver.starts_with("opengles")) return "OpenGL ES";
  if (driver.starts_with("direct3d")) return "Direct3D";
  if (driver == "metal") return "Metal";
  if (driver == "software") return "Software";
  return std::string(driver);
}

}  // namespace

ScreenInfo SdlDisplayFacts::Screen(SDL_Window* window) {
  ScreenInfo info;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return info;
  int display = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
  // SDL answers with a negative index on failure; the first display then stands in.
  if (display < 0) display = 0;
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(display, &mode) == 0) {
    info.width = mode.w;
    info.height = mode.h;
    // SDL uses 0 for an unspecified rate, which must not replace the default.
    if (mode.refresh_rate > 0) info.refreshRate = mode.refresh_rate;
  }
  if (window != nullptr) {
    SDL_GetWindowSize(window, &info.windowWidth, &info.windowHeight);
  } else {
    info.windowWidth = info.width;
    info.windowHeight = info.height;
  }
  float diagonal = 0.0f;
  info.dpi = SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0 && diagonal > 0.0f
                 ? diagonal
                 : kFallbackDpi;
  return info;
}

GraphicsInfo SdlDisplayFacts::Graphics(SDL_Renderer* renderer) {
  GraphicsInfo info;
  SDL_version linked{};
  SDL_GetVersion(&linked);
  info.version = "SDL " + std::to_string(linked.major) + "." + std::to_string(linked.minor) + "." +
                 std::to_string(linked.patch);
  SDL_RendererInfo rendererInfo{};
  if (renderer != nullptr && SDL_GetRendererInfo(renderer, &rendererInfo) == 0 &&
      rendererInfo.name != nullptr) {
    info.deviceName = rendererInfo.name;
    info.api = ApiOf(rendererInfo.name);
  } else {
    info.deviceName = "none";
    info.api = "None";
  }
  return info;
}

}  // namespace hs
