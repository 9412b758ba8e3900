/*
 * Polls for a quit request every frame and, on the first one, saves before asking for the quit;
 * the flag stops later frames repeating it.
 */
#include "scenes/window_close.hpp"

#include "host/core/input.hpp"
#include "host/services/app_control.hpp"
#include "progression/save_game_controller.hpp"

namespace hs {

void WindowClose::Update() {
  if (_handled || !GetInput().QuitRequested()) return;
  _handled = true;
  if (SaveGameController* saves = SaveGameController::Instance) saves->SaveGame();
  if (_appControl != nullptr) _appControl->RequestQuit();
}

}  // namespace hs
