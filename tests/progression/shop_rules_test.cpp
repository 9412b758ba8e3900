/*
 * Checks what tapping a shop item does to coins, ownership, the equipped item and the save file,
 * and how hair sprites pick up the equipped colour. The fixture launches a game with a small
 * mission chain and a shop catalogue. A table of cases then sets up the live record, taps one item
 * through the static ShopRules calls and compares the record and the number of file writes. Those
 * calls take no game as an argument, so a launch and a Step have to come before them. The
 * remaining tests cover the purchase event names, the moment a sprite is recoloured, and a launch
 * with no catalogue.
 */
#include "progression/shop_rules.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "host/core/scene_object.hpp"
#include "host/render/sprite_renderer.hpp"
#include "progression/set_hair.hpp"
#include "progression_fixture.hpp"

namespace hs::test {
namespace {

using Interaction = ShopRules::Interaction;

class ShopRulesTest : public ProgressionTest {
 protected:
  // Takes the catalogue by value so that a case can change a price first and then move its own
  // copy in.
  ProgressionLaunch& Open(ShopItemAsset shop = MakeShopItems()) {
    return Launch(MakeMissions({5, 10}, 1), {}, {}, std::move(shop));
  }
};

// One tap: the record before it, the item tapped, and the result and record expected after it.
struct InteractCase {
  const char* name;
  int coins;
  std::initializer_list<int> owned;  // besides item 0
  int equipped;
  int tapped;
  std::optional<int> price;  // overrides the catalogue's 25 x index
  Interaction result;
  int coinsAfter;
  bool ownedAfter;
  int equippedAfter;
  // Expected file replacements caused by the tap alone, so 0 means the file was not touched.
  int saves;
};

// Prices follow the index unless overridden: item 2 costs 50, so 80 coins leave 30 and 49 are one
// short. Item 9 costs 225, so 500 coins leave 275.
const InteractCase kInteractCases[] = {
    {"ExactPriceBuysAndLeavesNothing", 50, {}, 0, 2, {}, Interaction::Bought, 0, true, 0, 1},
    {"MoreThanThePriceKeepsTheRest", 80, {}, 0, 2, {}, Interaction::Bought, 30, true, 0, 1},
    {"OneCoinShortChangesNothing", 49, {}, 0, 2, {}, Interaction::NotEnoughCoins, 49, false, 0, 0},
    {"FreeItemIsBoughtWithNoCoins", 0, {}, 0, 7, 0, Interaction::Bought, 0, true, 0, 1},
    {"BuyingDoesNotEquip", 500, {4}, 4, 9, {}, Interaction::Bought, 275, true, 4, 1},
    {"OwnedItemIsEquippedAndSaved", 0, {3}, 0, 3, {}, Interaction::Equipped, 0, true, 3, 1},
    {"FirstItemCanBeEquippedAgain", 0, {3}, 3, 0, {}, Interaction::Equipped, 0, true, 0, 1},
    {"EquippedItemChangesAndSavesNothing", 10, {3}, 3, 3, {}, Interaction::AlreadyEquipped, 10,
     true, 3, 0},
    {"ItemPastTheLastIsRefused", 10000, {}, 0, 50, {}, Interaction::Unavailable, 10000, false, 0,
     0},
    {"NegativeItemIsRefused", 10000, {}, 0, -1, {}, Interaction::Unavailable, 10000, false, 0, 0},
};

class ShopInteract : public ShopRulesTest, public ::testing::WithParamInterface<InteractCase> {};

TEST_P(ShopInteract, FollowsTheRules) {
  const InteractCase& c = GetParam();
  ShopItemAsset shop = MakeShopItems();
  // The index is turned into a type without a check, so a row with its own price needs a tapped
  // item that exists, as item 7 does.
  if (c.price) shop.ShopItemDictionary[*ShopItemTypeFromIndex(c.tapped)].Price = *c.price;
  ProgressionLaunch& game = Open(std::move(shop));
  game.Step();
  SaveGameData& data = game.Data();
  data.Coin = c.coins;
  for (int index : c.owned) data.OwnShopItemArray[static_cast<std::size_t>(index)] = true;
  data.CurrentEquippedShopItem = c.equipped;
  // Read after the launch and its first Step, so that writes made while starting up are not
  // counted as the tap's.
  const int savesBefore = storage.ReplaceCount();

  EXPECT_EQ(ShopRules::InteractItem(c.tapped), c.result);

  EXPECT_EQ(data.Coin, c.coinsAfter);
  // The refused rows tap -1 and 50, which must not be used to index the ownership array.
  if (c.tapped >= 0 && c.tapped < kShopItemCount) {
    EXPECT_EQ(data.OwnShopItemArray[static_cast<std::size_t>(c.tapped)], c.ownedAfter);
  }
  EXPECT_EQ(data.CurrentEquippedShopItem, c.equippedAfter);
  EXPECT_EQ(storage.ReplaceCount() - savesBefore, c.saves);
  // The setup above writes to memory only, so the file is compared with the record only where the
  // tap should have saved it.
  if (c.saves > 0) {
    EXPECT_EQ(SavedRecord(), data);
  }
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Shop, ShopInteract, ::testing::ValuesIn(kInteractCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Item 0 is owned from the start and counts too. Buying item 1 makes two owned, still the plain
// event, and item 2 makes three, which switches the name.
TEST_F(ShopRulesTest, TheThirdOwnedItemCountsAsMultipleBought) {
  ProgressionLaunch& game = Open();
  game.Step();
  game.Data().Coin = 1000;
  ASSERT_EQ(ShopRules::InteractItem(1), Interaction::Bought);
  EXPECT_EQ(ShopRules::BoughtEventName(ShopRules::OwnedItemCount(game.Data())),
            ShopRules::kBoughtEvent);
  ASSERT_EQ(ShopRules::InteractItem(2), Interaction::Bought);
  EXPECT_EQ(ShopRules::OwnedItemCount(game.Data()), 3);
  EXPECT_EQ(ShopRules::BoughtEventName(ShopRules::OwnedItemCount(game.Data())),
            ShopRules::kMultipleBoughtEvent);
}

TEST_F(ShopRulesTest, HairSpritesTakeTheEquippedColourOnTheirFirstFrameAndWhenAsked) {
  ProgressionLaunch& game = Open();
  // Set before the first Step, because the sprites read the equipped item on their first frame.
  game.Data().CurrentEquippedShopItem = 0;
  game.Data().OwnShopItemArray[5] = true;
  SceneObject& hair = game.GetEngine().CreateObject("Hair");
  auto& renderer = hair.AddComponent<SpriteRenderer>();
  auto& setHair = hair.AddComponent<SetHair>();
  SceneObject& bare = game.GetEngine().CreateObject("NoRenderer");
  auto& withoutRenderer = bare.AddComponent<SetHair>();
  game.Step();
  const Color first = game.assets->ShopItemAsset().FindByIndex(0)->HairColor;
  EXPECT_EQ(renderer.GetColor(), first);
  EXPECT_EQ(setHair.HairColor(), first);
  // With no renderer to colour, the component still runs its first frame and reports white.
  EXPECT_EQ(withoutRenderer.HairColor(), Color::White());

  ASSERT_EQ(ShopRules::InteractItem(5), Interaction::Equipped);
  EXPECT_EQ(renderer.GetColor(), first);  // until the sprite is told
  setHair.setHair();
  const Color fifth = game.assets->ShopItemAsset().FindByIndex(5)->HairColor;
  EXPECT_EQ(renderer.GetColor(), fifth);
  EXPECT_EQ(*ShopRules::EquippedHairColor(), fifth);
}

// A missing catalogue gives no colour at all rather than a default one, so the renderer keeps what
// it was given. Tapping an item that would otherwise exist is refused as well.
TEST_F(ShopRulesTest, HairKeepsItsColourWithoutACatalogueEntry) {
  ProgressionLaunch& game = Launch(MakeMissions({5, 10}, 1));  // no shop catalogue
  SceneObject& hair = game.GetEngine().CreateObject("Hair");
  auto& renderer = hair.AddComponent<SpriteRenderer>();
  renderer.SetColor({0.2f, 0.3f, 0.4f, 1.0f});
  hair.AddComponent<SetHair>();
  game.Step();
  EXPECT_EQ(renderer.GetColor(), (Color{0.2f, 0.3f, 0.4f, 1.0f}));
  EXPECT_FALSE(ShopRules::EquippedHairColor().has_value());
  EXPECT_EQ(ShopRules::InteractItem(1), Interaction::Unavailable);
}

}  // namespace
}  // namespace hs::test
