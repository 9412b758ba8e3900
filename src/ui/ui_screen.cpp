/*
 * Carries out the shared steps of showing and hiding a screen by driving the UIAnimator taken in
 * Awake and the screen controller's stack. The animator and the controller are each optional at
 * run time, and a missing one only skips its own steps.
 */
#include "ui/ui_screen.hpp"

#include "audio/audio_controller.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/input.hpp"
#include "host/ui/button.hpp"
#include "host/core/scene_object.hpp"
#include "ui/ui_animator.hpp"

namespace hs {

void UIScreen::Awake() {
  _uiAnimator = ComponentHandle<UIAnimator>(GetComponent<UIAnimator>());
  if (_uiAnimator.Get() == nullptr) {
    Debug::LogError("Screen \"" + Object().Name() +
                    "\" has no UIAnimator; add one before the screen component.");
  }
}

void UIScreen::Click() {
  if (AudioController* audio = AudioController::Instance) {
    audio->PlaySoundEffect(AudioController::SoundEffectType::ButtonClick);
  }
}

void UIScreen::DisplayContract(bool displayUIBackground) {
  if (UIAnimator* animator = _uiAnimator.Get()) {
    if (displayUIBackground) animator->DisplayBackgroundAnimation();
    animator->DisplayAnimation();
  }
  // The push does not depend on the animator, so it stays paired with the pop in HideContract even
  // on a screen without animations.
  if (UIController* controller = UIController::Instance) controller->PushUI(Type());
}

void UIScreen::HideContract(bool hideUIBackground) {
  UIAnimator* animator = _uiAnimator.Get();
  UIController* controller = UIController::Instance;
  if (hideUIBackground) {
    if (animator != nullptr) animator->HideBackgroundAnimation();
  } else if (controller != nullptr) {
    controller->SetUIBackgroundToPreviousUI();
  }
  if (animator != nullptr) animator->HideAnimation();
  if (controller != nullptr) controller->PopUI();
}

void UIScreen::PressOnReturn(Button* button) const {
  if (button == nullptr || !GetInput().GetKeyDown(KeyCode::Return)) return;
  const UIController* controller = UIController::Instance;
  // The active-screen test keeps a screen that is hidden or covered by another from reacting to
  // Return, even if its Update still runs.
  if (controller != nullptr && controller->ActiveUI() == Type()) button->Press();
}

}  // namespace hs
