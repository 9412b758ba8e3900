#pragma once
// Shows the in-game controls (joystick, attack, fire and catapult buttons, health ring) only
// while the HUD is in the screen stack, under any overlay of the run; on the menus they are
// hidden, so the harbour behind the main menu is clear and no control can be worked there (their
// keyboard shortcuts press buttons that are inactive then, which does nothing). With no screen
// controller in the scene the controls stay shown. Checked every frame; objects are switched only
// when the answer changes.

#include <vector>

#include "host/core/component.hpp"
#include "host/core/object_handle.hpp"

namespace hs {

class RunControls : public Component {
 public:
  explicit RunControls(std::vector<ObjectHandle> controls) : _controls(std::move(controls)) {}

  void Update() override;

  bool Shown() const { return _shown; }

 private:
  void Show(bool shown);

  std::vector<ObjectHandle> _controls;
  bool _shown = true;
};

}  // namespace hs
