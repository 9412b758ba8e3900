#pragma once
// Keyboard and gamepad shortcuts for the in-game buttons, so a run is playable without touch:
//   attack    J, Space, gamepad A
//   fire      K, gamepad X
//   catapult  L, gamepad Y
// A shortcut presses its button (Button::Press), so it obeys the button's interactable state
// (a recharging fire button ignores it) and runs exactly what a tap runs. Steering goes through
// the joystick (joystick_controller.hpp).

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"

namespace hs {

class Button;

class DesktopButtons : public Component {
 public:
  struct Settings {
    ComponentHandle<Button> attack{};
    ComponentHandle<Button> fire{};
    ComponentHandle<Button> catapult{};
  };

  explicit DesktopButtons(Settings settings) : _settings(settings) {}

  void Update() override;

 private:
  Settings _settings;
};

}  // namespace hs
