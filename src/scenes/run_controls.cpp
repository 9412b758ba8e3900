#include "scenes/run_controls.hpp"

#include "host/core/engine.hpp"
#include "host/core/scene_object.hpp"
#include "ui/ui_controller.hpp"

namespace hs {

namespace {

bool IsFullScreen(UIController::UIType type) {
  using UIType = UIController::UIType;
  switch (type) {
    case UIType::Game:
    case UIType::MainMenu:
    case UIType::Options:
    case UIType::Credits:
    case UIType::Shop:
    case UIType::Mission:
      return true;
    default:
      return false;
  }
}

}  // namespace

void RunControls::Awake() {
  _stage = GetEngine().AddStage(FramePhase::Late, *this, "RunControls");
}

void RunControls::OnDestroy() {
  if (_stage != 0) GetEngine().RemoveStage(_stage);
  _stage = 0;
}

void RunControls::RunStage(Engine& engine) {
  (void)engine;
  const UIController* controller = UIController::Instance;
  if (controller == nullptr) return Show(true);
  // The topmost full screen decides; overlays above it do not. (Restarted runs leave Game
  // entries deep in the stack, under a main menu opened later, so the top is what counts.)
  const auto runs = controller->UIStack().Runs();
  for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
    if (IsFullScreen(run->value)) return Show(run->value == UIController::UIType::Game);
  }
  Show(false);
}

void RunControls::Show(bool shown) {
  if (shown == _shown) return;
  _shown = shown;
  for (const ObjectHandle& control : _controls) {
    if (SceneObject* object = control.Get()) object->SetActive(shown);
  }
}

}  // namespace hs
