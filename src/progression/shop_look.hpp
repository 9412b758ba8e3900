#pragma once
// What progression asks of the shop screen: re-apply the equipped hair colour everywhere it shows
// (every SetHair sprite and the screen's character preview). The shop screen provides it; the
// save record's game reset calls it so the character's hair goes back to item 0 at once.

#include "host/core/provided.hpp"

namespace hs {

class IShopLook : public Provided<IShopLook> {
 public:
  virtual void EquipShopItem() = 0;

 protected:
  ~IShopLook() = default;
};

}  // namespace hs
