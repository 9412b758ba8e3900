#include "platform/sdl/sdl_message_box.hpp"

#include <SDL.h>

namespace hs {

bool ShowSdlMessageBox(const std::string& title, const std::string& text) {
  // Allowed before SDL_Init; fails quietly on a driver without message boxes (dummy).
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                  nullptr) == 0;
}

}  // namespace hs
