#pragma once
// The names of every analytics event the game raises, each sent with no parameters through
// AnalyticsController::CustomEvent, and only by the operation named.

#include <string_view>

namespace hs::AnalyticsEvent {

// The main menu shown while the saved play counter is 0 or below (first showing after
// installation or a game reset).
inline constexpr std::string_view kGameFirstPlay = "GameFirstPlay";
inline constexpr std::string_view kUIGame = "UIGame";                  // a run's HUD shown
inline constexpr std::string_view kUIGameContinue = "UIGameContinue";  // the offer really shown
inline constexpr std::string_view kUIGameContinueYes = "UIGameContinueYes";  // continue granted
inline constexpr std::string_view kUIGameOver = "UIGameOver";  // last step of the game-over screen
inline constexpr std::string_view kUIMission = "UIMission";    // mission panel shown
// A reward claimed with at most two / three or more missions claimed, this one counted.
inline constexpr std::string_view kUIMissionClaimed = "UIMissionClaimed";
inline constexpr std::string_view kUIMissionMultipleClaimed = "UIMissionMultipleClaimed";
inline constexpr std::string_view kUIShop = "UIShop";
// An item bought with at most two / three or more items owned, it and the starting one counted.
inline constexpr std::string_view kUIShopItemBought = "UIShopItemBought";
inline constexpr std::string_view kUIShopItemMultipleBought = "UIShopItemMultipleBought";
inline constexpr std::string_view kUITutorial = "UITutorial";
inline constexpr std::string_view kUIConfirmRewardAd = "UIConfirmRewardAd";  // coins offer shown
inline constexpr std::string_view kUIConfirmRewardAdYes = "UIConfirmRewardAdYes";
inline constexpr std::string_view kUIConfirmMission = "UIConfirmMission";  // "Mission Complete"
inline constexpr std::string_view kUIConfirmMissionYes = "UIConfirmMissionYes";
inline constexpr std::string_view kUIMarketingCrossPromotionSaw = "UIMarketingCrossPromotionSaw";
inline constexpr std::string_view kUIMarketingCrossPromotionClicked =
    "UIMarketingCrossPromotionClicked";
// The application paused while the saved play counter is exactly 1; the second right after the
// first when no more than 60 s have passed since the game scene was loaded.
inline constexpr std::string_view kGameQuit = "GameQuit";
inline constexpr std::string_view kGameQuitBeforeEngagement = "GameQuitBeforeEngagement";

}  // namespace hs::AnalyticsEvent
