/*
 * Turns a tap on a shop item into a purchase or an equip. Ownership is tested first and a purchase
 * returns at once, so equipping a new item takes a second call. No state is kept here: the hair
 * colour is looked up from the record's equipped index on each request.
 */
#include "progression/shop_rules.hpp"

#include <algorithm>
#include <string>

#include "diagnostics/debug.hpp"
#include "progression/asset_controller.hpp"
#include "progression/game_controller.hpp"
#include "progression/save_game_controller.hpp"

namespace hs {

ShopRules::Interaction ShopRules::InteractItem(int index) {
  SaveGameController* saves = SaveGameController::Instance;
  const AssetController* assets = AssetController::Instance;
  const ShopItemData* item =
      assets != nullptr ? assets->ShopItemAsset().FindByIndex(index) : nullptr;
  if (saves == nullptr || item == nullptr) {
    Debug::LogError("Shop: no item " + std::to_string(index) +
                    " in the shop catalogue or no save record; nothing bought or equipped.");
    return Interaction::Unavailable;
  }
  SaveGameData& data = saves->SaveGameData();
  // FindByIndex returned an entry, so index is within 0..49 and the cast cannot wrap a negative
  // number.
  const auto slot = static_cast<std::size_t>(index);
  if (!data.OwnShopItemArray[slot]) {
    if (data.Coin < item->Price) return Interaction::NotEnoughCoins;
    // Set before the coins are taken, because RemoveCoin saves the record and that save must
    // already include the ownership.
    data.OwnShopItemArray[slot] = true;
    if (GameController* game = GameController::Instance) {
      game->RemoveCoin(item->Price, kPurchaseCountSeconds);
    } else {
      data.Coin -= item->Price;
      saves->SaveGame();
    }
    return Interaction::Bought;
  }
  if (data.CurrentEquippedShopItem == index) return Interaction::AlreadyEquipped;
  data.CurrentEquippedShopItem = index;
  saves->SaveGame();
  return Interaction::Equipped;
}

int ShopRules::OwnedItemCount(const SaveGameData& data) {
  return static_cast<int>(
      std::count(data.OwnShopItemArray.begin(), data.OwnShopItemArray.end(), true));
}

std::string_view ShopRules::BoughtEventName(int ownedCount) {
  // The count includes the free item: the first purchase leaves 2 and gives kBoughtEvent, the
  // second leaves 3 and gives kMultipleBoughtEvent.
  return ownedCount >= 3 ? kMultipleBoughtEvent : kBoughtEvent;
}

std::optional<Color> ShopRules::EquippedHairColor() {
  const SaveGameController* saves = SaveGameController::Instance;
  const AssetController* assets = AssetController::Instance;
  if (saves == nullptr || assets == nullptr) return std::nullopt;
  const ShopItemData* item =
      assets->ShopItemAsset().FindByIndex(saves->SaveGameData().CurrentEquippedShopItem);
  if (item == nullptr) return std::nullopt;
  return item->HairColor;
}

}  // namespace hs
