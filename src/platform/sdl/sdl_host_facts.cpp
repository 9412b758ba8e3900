/*
 * Passes the host's window, and the renderer SDL has attached to that window, to SdlDisplayFacts,
 * which gathers the facts.
 */
#include "platform/sdl/sdl_host_facts.hpp"

#include <SDL.h>

#include "platform/sdl/sdl_display_facts.hpp"
#include "platform/sdl/sdl_host.hpp"

namespace hs {

ScreenInfo HostScreenInfo(const SdlHost& host) { return SdlDisplayFacts::Screen(host.Window()); }

GraphicsInfo HostGraphicsInfo(const SdlHost& host) {
  return SdlDisplayFacts::Graphics(SDL_GetRenderer(host.Window()));
}

}  // namespace hs
