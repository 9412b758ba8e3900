#pragma once
// The rules of the hair-colour shop over the save record and the shop catalogue:
//   - item 0 is owned from the start; any other item is bought once, for its Price in coins, and
//     owned for good (until a game reset);
//   - a purchase needs Coin >= Price (so a price of 0 always succeeds); it takes the coins
//     through GameController::RemoveCoin (which saves the record, ownership included, and counts
//     the wallet down over kPurchaseCountSeconds) and does not equip;
//   - tapping an owned item that is not equipped equips it and saves; tapping the equipped item
//     changes nothing and saves nothing;
//   - exactly one item is equipped; its HairColor tints the character's hair (SetHair).
// Everything reads the save controller's record and the asset controller's catalogue; without
// either nothing changes.

#include <cstdint>
#include <optional>
#include <string_view>

#include "util/color.hpp"

namespace hs {

class SaveGameData;

class ShopRules {
 public:
  enum class Interaction : std::uint8_t {
    NotEnoughCoins,   // not owned and Coin < Price: nothing changed
    Bought,           // now owned, coins taken, saved; the equipped item is unchanged
    Equipped,         // owned, now equipped, saved
    AlreadyEquipped,  // nothing changed, nothing saved
    Unavailable,      // no such item, catalogue or record (logged): nothing changed
  };

  static constexpr float kPurchaseCountSeconds = 0.2f;
  static constexpr std::string_view kBoughtEvent = "UIShopItemBought";
  static constexpr std::string_view kMultipleBoughtEvent = "UIShopItemMultipleBought";

  ShopRules() = delete;

  // Buys or equips the item at `index` (0..49) by the rules above.
  static Interaction InteractItem(int index);
  static int OwnedItemCount(const SaveGameData& data);
  // The analytics event of a purchase that leaves `ownedCount` items owned: from the third owned
  // item on (the free first one counts) kMultipleBoughtEvent, before it kBoughtEvent.
  static std::string_view BoughtEventName(int ownedCount);
  // The equipped item's hair colour; none without a record or a catalogue entry for it.
  static std::optional<Color> EquippedHairColor();
};

}  // namespace hs
