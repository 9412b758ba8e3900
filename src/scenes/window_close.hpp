#pragma once
// The window's close button (the platform's quit request): asks the player nothing, saves the
// record and asks the shell to quit, in the frame the request arrives. The shell ends its loop
// after that frame whatever the game does, so a scene without this component still closes
// (without a save).

#include "host/core/component.hpp"

namespace hs {

class AppControl;

class WindowClose : public Component {
 public:
  explicit WindowClose(AppControl* appControl) : _appControl(appControl) {}

  void Update() override;

 private:
  AppControl* _appControl;  // may be null: the save still happens
  bool _handled = false;
};

}  // namespace hs
