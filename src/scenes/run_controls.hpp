#pragma once
// Shows the in-game controls (joystick, attack, fire and catapult buttons) only while the HUD is
// the topmost full screen of the stack, under any overlay of the run; on the menus they are
// hidden, so the harbour behind the main menu is clear and no control can be worked there (their
// keyboard shortcuts press buttons that are inactive then, which does nothing). With no screen
// controller in the scene the controls stay shown.
//
// Checked in the frame's Late phase, after the routines and button handlers that change screens,
// so the controls come and go in the very frame the HUD does; objects are switched only when the
// answer changes.

#include <vector>

#include "host/core/component.hpp"
#include "host/core/frame_stage.hpp"
#include "host/core/object_handle.hpp"

namespace hs {

class RunControls : public Component, public IFrameStage {
 public:
  explicit RunControls(std::vector<ObjectHandle> controls) : _controls(std::move(controls)) {}

  void Awake() override;
  void OnDestroy() override;
  void RunStage(Engine& engine) override;

  bool Shown() const { return _shown; }

 private:
  void Show(bool shown);

  std::vector<ObjectHandle> _controls;
  StageId _stage = 0;
  bool _shown = true;
};

}  // namespace hs
