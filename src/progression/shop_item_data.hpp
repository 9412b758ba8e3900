#pragma once
// One entry of the shop catalogue (assets/data/shop.json): a hair colour for the character.

#include <string>

#include "util/color.hpp"

namespace hs {

struct ShopItemData {
  std::string Title;
  std::string Sprite;  // name of the swatch sprite shown in the shop row (assets/sprites/)
  int Price = 0;       // coins, >= 0
  Color HairColor;     // RGBA 0..1, tints every hair sprite of the character
};

}  // namespace hs
