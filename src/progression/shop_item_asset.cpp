/*
 * Looks up entries in the shop catalogue; the index form converts its index to a key first, then
 * reuses the lookup by type.
 */
#include "progression/shop_item_asset.hpp"

namespace hs {

const ShopItemData* ShopItemAsset::Find(ShopItemType type) const {
  const auto it = ShopItemDictionary.find(type);
  return it == ShopItemDictionary.end() ? nullptr : &it->second;
}

const ShopItemData* ShopItemAsset::FindByIndex(int index) const {
  const auto type = ShopItemTypeFromIndex(index);
  return type ? Find(*type) : nullptr;
}

}  // namespace hs
