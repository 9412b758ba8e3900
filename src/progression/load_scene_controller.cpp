/*
 * Two routines share _timerDone: one waits out the minimum time and raises it, the other starts
 * the background load and polls once per frame. Activation is allowed when the flag and LoadReady
 * agree, and a later pass that finds the load done destroys the object.
 */
#include "progression/load_scene_controller.hpp"

#include "host/core/engine.hpp"
#include "host/ui/image.hpp"
#include "diagnostics/debug.hpp"
#include "host/core/scene_load_operation.hpp"
#include "host/ui/ui_tweens.hpp"

namespace hs {

LoadSceneController::LoadSceneController(Image& logo, std::function<bool()> preparationReady)
    : SingletonComponent({.duplicate = SingletonRules::DuplicateRule::DestroyObject,
                          .persistence = SingletonRules::Persistence::SurviveSceneLoads}),
      _logo(&logo),
      _preparationReady(std::move(preparationReady)) {}

void LoadSceneController::Awake() {
  if (Image* logo = _logo.Get()) logo->SetAlpha(0.0f);
}

void LoadSceneController::Start() {
  StartRoutine(LoadSequence());
  StartRoutine(TimerSequence());
}

bool LoadSceneController::LoadReady() const {
  // Dereferences _loadOperation unchecked, so call it only after LoadSequence has found the
  // operation non-null.
  return _loadOperation->Progress() >= kReadyProgress &&
         (!_preparationReady || _preparationReady());
}

Routine LoadSceneController::LoadSequence() {
  if (Image* logo = _logo.Get()) UITweens::Alpha(*logo, 1.0f, kLogoFadeSeconds);
  _loadOperation = GetEngine().Scenes().LoadSceneAsync(kGameSceneName);
  if (_loadOperation == nullptr) {
    Debug::LogError(std::string("The loading scene cannot go on: no scene named ") +
                    kGameSceneName);
    co_return;
  }
  _loadOperation->SetAllowSceneActivation(false);
  for (;;) {
    if (_loadOperation->IsDone()) {
      Object().Destroy();
      co_return;
    }
    if (_timerDone && LoadReady()) {
      // Lowering the flag makes this branch run once, so TimerDone() is false again after
      // activation is allowed.
      _timerDone = false;
      _loadOperation->SetAllowSceneActivation(true);
    }
    co_await WaitFrame{};
  }
}

Routine LoadSceneController::TimerSequence() {
  co_await WaitSeconds{kMinimumSeconds};
  _timerDone = true;
}

}  // namespace hs
