#pragma once
// The fifty shop items. The value keys the shop catalogue and indexes the save record's
// OwnShopItemArray; CurrentEquippedShopItem holds it as a plain index. UIShop::ShopItemType names
// the same type.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace hs {

enum class ShopItemType : std::int32_t {
  ShopItem1 = 0,
  ShopItem2,
  ShopItem3,
  ShopItem4,
  ShopItem5,
  ShopItem6,
  ShopItem7,
  ShopItem8,
  ShopItem9,
  ShopItem10,
  ShopItem11,
  ShopItem12,
  ShopItem13,
  ShopItem14,
  ShopItem15,
  ShopItem16,
  ShopItem17,
  ShopItem18,
  ShopItem19,
  ShopItem20,
  ShopItem21,
  ShopItem22,
  ShopItem23,
  ShopItem24,
  ShopItem25,
  ShopItem26,
  ShopItem27,
  ShopItem28,
  ShopItem29,
  ShopItem30,
  ShopItem31,
  ShopItem32,
  ShopItem33,
  ShopItem34,
  ShopItem35,
  ShopItem36,
  ShopItem37,
  ShopItem38,
  ShopItem39,
  ShopItem40,
  ShopItem41,
  ShopItem42,
  ShopItem43,
  ShopItem44,
  ShopItem45,
  ShopItem46,
  ShopItem47,
  ShopItem48,
  ShopItem49,
  ShopItem50 = 49,
};

inline constexpr int kShopItemCount = 50;

constexpr int ToIndex(ShopItemType type) {
  return static_cast<int>(type);
}
// Null for an index outside 0..49.
constexpr std::optional<ShopItemType> ShopItemTypeFromIndex(long long index) {
  if (index < 0 || index >= kShopItemCount) return std::nullopt;
  return static_cast<ShopItemType>(index);
}
// "ShopItem1" .. "ShopItem50".
std::string ShopItemTypeName(ShopItemType type);
std::optional<ShopItemType> ShopItemTypeFromName(std::string_view name);

}  // namespace hs
