#pragma once
// Fades and locks a whole UI subtree: the alpha multiplies every graphic below it, a group
// that is not interactable makes every selectable below it non-interactable, and one that does
// not block raycasts lets pointers pass through every graphic below it. Nested groups combine
// (alphas multiply, flags AND) up to a group with IgnoreParentGroups.

#include "host/component.hpp"

namespace hs {

class CanvasGroup : public Component {
 public:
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
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
  bool _ignoreParentGroups = false;
};

}  // namespace hs
