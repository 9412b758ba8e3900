#pragma once
// Fades and locks a whole UI subtree: the alpha multiplies every graphic below it, a group
// that is not interactable makes every selectable below it non-interactable, and one that does
// not block raycasts lets pointers pass through every graphic below it. Nested groups combine
// (alphas multiply, flags AND) up to a group with IgnoreParentGroups.
//
// Every group notes its object in a process-wide list while it exists, so EffectOn, which runs
// for every selectable every frame, looks into the components only of the few objects that
// carry a group.

#include <vector>

#include "host/core/component.hpp"

namespace hs {

class CanvasGroup : public Component {
 public:
  static constexpr ComponentRoles kComponentRoles = component_role::kCanvasGroup;

  CanvasGroup();
  ~CanvasGroup() override;

  struct Effect {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha);  // clamped to 0..1
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

  // The combined effect of the enabled groups on `object` and its parents.
  static Effect EffectOn(const SceneObject& object);

 private:
  // One entry per live group: its object.
  static std::vector<const SceneObject*>& Owners();

  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace hs
