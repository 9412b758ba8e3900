#pragma once
// The shop catalogue, loaded from assets/data/shop.json by AssetCatalogue; after a successful
// load it holds all fifty ShopItemType keys.

#include <map>

#include "progression/shop_item_data.hpp"
#include "progression/shop_item_type.hpp"

namespace hs {

class ShopItemAsset {
 public:
  std::map<ShopItemType, ShopItemData> ShopItemDictionary;

  bool Has(ShopItemType type) const { return ShopItemDictionary.contains(type); }
  // Null when there is no entry for `type`.
  const ShopItemData* Find(ShopItemType type) const;
  // Null for an index outside 0..49 or a missing entry (for SaveGameData::CurrentEquippedShopItem).
  const ShopItemData* FindByIndex(int index) const;
};

}  // namespace hs
