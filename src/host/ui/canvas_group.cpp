/*
 * Folds the groups on an object and its ancestors into one effect, using a process-wide list of
 * group-carrying objects, maintained by constructor and destructor, to skip the component scan
 * elsewhere.
 */
#include "host/ui/canvas_group.hpp"

#include <algorithm>
#include <cmath>

#include "host/core/scene_object.hpp"

namespace hs {

std::vector<const SceneObject*>& CanvasGroup::Owners() {
  static std::vector<const SceneObject*> owners;
  return owners;
}

CanvasGroup::CanvasGroup() {
  Owners().push_back(&Object());
}

CanvasGroup::~CanvasGroup() {
  std::vector<const SceneObject*>& owners = Owners();
  // Erases one entry: an object with two groups is listed twice and must stay listed while the
  // other lives.
  if (auto it = std::find(owners.begin(), owners.end(), &Object()); it != owners.end()) {
    owners.erase(it);
  }
}

void CanvasGroup::SetAlpha(float alpha) {
  // std::clamp passes NaN through, so non-finite input becomes 0.
  _alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
  Effect effect;
  const std::vector<const SceneObject*>& owners = Owners();
  if (owners.empty()) return effect;
  for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
    if (std::find(owners.begin(), owners.end(), o) == owners.end()) continue;
    for (int i = 0; i < o->ComponentCount(); ++i) {
      auto* group = dynamic_cast<const CanvasGroup*>(o->GetComponentAt(i));
      if (group == nullptr || !group->Enabled() || group->IsDestroyed()) continue;
      effect.alpha *= group->_alpha;
      effect.interactable = effect.interactable && group->_interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->_blocksRaycasts;
      // This group's values are already folded in; later components here and the ancestors are
      // skipped.
      if (group->_ignoreParentGroups) return effect;
    }
  }
  return effect;
}

}  // namespace hs
