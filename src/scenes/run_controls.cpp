#include "scenes/run_controls.hpp"

#include <algorithm>

#include "host/core/scene_object.hpp"
#include "ui/ui_controller.hpp"

namespace hs {

void RunControls::Update() {
  const UIController* controller = UIController::Instance;
  if (controller == nullptr) return Show(true);
  const std::vector<UIController::UIType>& stack = controller->UIStack();
  Show(std::find(stack.begin(), stack.end(), UIController::UIType::Game) != stack.end());
}

void RunControls::Show(bool shown) {
  if (shown == _shown) return;
  _shown = shown;
  for (const ObjectHandle& control : _controls) {
    if (SceneObject* object = control.Get()) object->SetActive(shown);
  }
}

}  // namespace hs
