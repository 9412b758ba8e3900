/*
 * Converts shop items to and from catalogue names, which count from 1 while the enum values count
 * from 0.
 */
#include "progression/shop_item_type.hpp"

#include <charconv>

namespace hs {

std::string ShopItemTypeName(ShopItemType type) {
  return "ShopItem" + std::to_string(ToIndex(type) + 1);
}

std::optional<ShopItemType> ShopItemTypeFromName(std::string_view name) {
  constexpr std::string_view prefix = "ShopItem";
  if (!name.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = name.substr(prefix.size());
  // Refusing a leading zero leaves each item one spelling: "ShopItem7" gives index 6, "ShopItem07"
  // gives null.
  if (digits.empty() || digits.front() == '0') return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return ShopItemTypeFromIndex(number - 1);
}

}  // namespace hs
