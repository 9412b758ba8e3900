/*
 * Runs layout over a cached list of controllers, rebuilding the list only when the scene structure
 * or the count of freed controllers has changed. The width pass finishes for the whole list before
 * the height pass starts. Construction registers the frame stage and destruction removes it, so
 * the engine must outlive this object.
 */
#include "host/ui/layout_system.hpp"

#include "host/core/engine.hpp"
#include "host/ui/layout_controller.hpp"

namespace hs {

LayoutSystem::LayoutSystem(Engine& engine, ITextMeasurer* text) : _engine(engine), _text(text) {
  _stage = engine.AddStage(FramePhase::Late, *this, "LayoutSystem");
}

LayoutSystem::~LayoutSystem() { _engine.RemoveStage(_stage); }

void LayoutSystem::RunStage(Engine& /*engine*/) { Layout(); }

void LayoutSystem::RefreshControllers() {
  // Both counters are needed: the cached pointers are raw, and a freed controller would leave one
  // dangling.
  if (_known && _structure == SceneObject::StructureVersion() &&
      _freed == LayoutController::FreedCount()) {
    return;
  }
  _controllers.clear();
  _engine.FindObjectsOfType<LayoutController>(_controllers, true);
  // On one object the fitters go first: a group places its children inside the size its own
  // fitter gives it. Insertion sort keeps hierarchy order otherwise.
  for (std::size_t i = 1; i < _controllers.size(); ++i) {
    LayoutController* c = _controllers[i];
    std::size_t j = i;
    // Moves a fitter only past non-fitters of its own object: group, fitter, group becomes fitter,
    // group, group.
    while (j > 0 && c->ControlsOwnRect() && !_controllers[j - 1]->ControlsOwnRect() &&
           &_controllers[j - 1]->Object() == &c->Object()) {
      _controllers[j] = _controllers[j - 1];
      --j;
    }
    _controllers[j] = c;
  }
  _structure = SceneObject::StructureVersion();
  _freed = LayoutController::FreedCount();
  _known = true;
}

void LayoutSystem::Layout() {
  RefreshControllers();
  for (LayoutController* c : _controllers) {
    // Tested on each visit, because the list also holds inactive controllers and an earlier call
    // may have switched this one off.
    if (!c->IsActiveAndEnabled()) continue;
    Engine::Guarded(*c, "SetLayoutHorizontal", [&] { c->SetLayoutHorizontal(_text); });
  }
  for (LayoutController* c : _controllers) {
    if (!c->IsActiveAndEnabled()) continue;
    Engine::Guarded(*c, "SetLayoutVertical", [&] { c->SetLayoutVertical(_text); });
  }
}

}  // namespace hs
