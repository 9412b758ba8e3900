/*
 * Caches the object's sprite renderer in Awake, then copies the equipped item's colour to it on
 * each setHair().
 */
#include "progression/set_hair.hpp"

#include "host/core/scene_object.hpp"
#include "host/render/sprite_renderer.hpp"
#include "progression/shop_rules.hpp"

namespace hs {

void SetHair::Awake() {
  spriteRenderer = ComponentHandle<SpriteRenderer>(GetComponent<SpriteRenderer>());
}

void SetHair::setHair() {
  SpriteRenderer* renderer = spriteRenderer.Get();
  if (renderer == nullptr) return;
  const auto color = ShopRules::EquippedHairColor();
  if (!color) return;
  // Reached only when a colour is applied, so HairColor() otherwise keeps its earlier value.
  _hairColor = *color;
  renderer->SetColor(*color);
}

}  // namespace hs
