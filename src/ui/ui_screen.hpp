#pragma once
// The contract every screen component keeps (the HUD, the continue and game-over overlays, and
// the menus and dialogs to come). Screens are shown only through the screen controller's
// requests and closed through its UIHide.
//
//   Display(background): background shown under this screen (if asked), display animation,
//     PushUI(own type), then the screen's own work, which runs with the screen on top.
//   Hide(background): background hidden (if asked) or handed to the previous screen
//     (SetUIBackgroundToPreviousUI, which reads the previous screen before the pop), hide
//     animation, PopUI(), then the screen's own work.
//
// The UIAnimator on the same object is taken in Awake, so it must be added before the screen.

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "ui/ui_controller.hpp"

namespace hs {

class Button;
class UIAnimator;

class UIScreen : public Component {
 public:
  virtual void Display(bool displayUIBackground) = 0;
  virtual void Hide(bool hideUIBackground) = 0;
  virtual UIController::UIType Type() const = 0;
  // A continue offer that may still be taken (only the continue screen makes one).
  virtual bool OffersContinue() const { return false; }

  // The button-click sound (every screen request, close and menu button plays it).
  static void Click();

  void Awake() override;
  UIAnimator* Animator() const { return _uiAnimator.Get(); }

 protected:
  UIScreen() = default;
  // Steps 1 to 3 of Display and of Hide.
  void DisplayContract(bool displayUIBackground);
  void HideContract(bool hideUIBackground);
  // Desktop: presses `button` (as a tap would, so not when it is not interactable) when Return
  // went down this frame and this screen is the active one.
  void PressOnReturn(Button* button) const;

 private:
  ComponentHandle<UIAnimator> _uiAnimator;
};

}  // namespace hs
