#pragma once
// On each of the character's hair sprites: tints the sprite renderer on the same object with the
// hair colour of the equipped shop item (the save record's CurrentEquippedShopItem looked up in
// the shop catalogue). Applied on the sprite's first frame and whenever setHair() is called (the
// shop does so after every equip, on display, and after a game reset). Without a renderer, a save
// record or a catalogue entry for the equipped item nothing changes.

#include "host/core/component.hpp"
#include "host/core/component_handle.hpp"
#include "util/color.hpp"

namespace hs {

class SpriteRenderer;

class SetHair : public Component {
 public:
  void Awake() override;
  void Start() override { setHair(); }

  void setHair();
  // The colour applied last (white before the first application).
  Color HairColor() const { return _hairColor; }

 private:
  ComponentHandle<SpriteRenderer> spriteRenderer;
  Color _hairColor = Color::White();
};

}  // namespace hs
