/*
 * Polls input every frame and turns a key going down into a press of the matching on-screen
 * button, skipping a button whose handle is empty.
 */
#include "scenes/desktop_buttons.hpp"

#include "host/ui/button.hpp"
#include "host/core/input.hpp"

namespace hs {

namespace {

void PressOn(const Input& input, Button* button, KeyCode a, KeyCode b) {
  if (button == nullptr) return;
  // Both keys going down in one frame still give one press.
  if (input.GetKeyDown(a) || input.GetKeyDown(b)) button->Press();
}

}  // namespace

void DesktopButtons::Update() {
  const Input& input = GetInput();
  PressOn(input, _settings.attack.Get(), KeyCode::J, KeyCode::Space);
  if (_settings.attack.Get() != nullptr && input.GetKeyDown(KeyCode::GamepadA)) {
    _settings.attack->Press();
  }
  PressOn(input, _settings.fire.Get(), KeyCode::K, KeyCode::GamepadX);
  PressOn(input, _settings.catapult.Get(), KeyCode::L, KeyCode::GamepadY);
}

}  // namespace hs
