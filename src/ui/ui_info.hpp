#pragma once
// The information message: a title, one fixed text per kind (rich-text colour tags) and an OK
// button that closes it through UIController::UIHide. Each opener writes its texts and asks the
// screen controller to show the message (with the click; allowed over Display, Game, MainMenu,
// Options, Credits, Shop and GameOver; swallowed without a log over Confirm).
//
// HACKED. Shown by the screen controller on its first frame when the save file failed its
// digest. It cannot be dismissed: its OK button is made non-interactable, background taps are
// switched off for the rest of the process, Back is ignored while the save is flagged, and
// Return presses nothing (the OK button does not take presses). The player stays on it.
//
// RETURN presses the OK button while this message is the active screen (desktop).

#include <cstdint>
#include <string_view>

#include "host/core/component_handle.hpp"
#include "ui/ui_screen.hpp"

namespace hs {

class Button;
class Text;

class UIInfo : public UIScreen {
 public:
  enum class InfoType : std::uint8_t {
    Hacked,
    FailedInternetConnection,
    SentFeedback,
    FailedShopItemPurchase,
    FailedToLoadRewardBasedVideoAd,
  };

  // Values set with the scene. Any may be absent.
  struct Config {
    ComponentHandle<Text> titleText;
    ComponentHandle<Text> contentText;
    ComponentHandle<Button> okButton;
  };

  UIInfo();
  explicit UIInfo(Config config);

  UIController::UIType Type() const override { return UIController::UIType::Info; }
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;
  void Update() override;

  void Setup(InfoType info, std::string_view titleText, std::string_view contentText);

  // The openers, one per message.
  void Hacked();
  void FailedInternetConnection();
  void SentFeedback();
  void FailedShopItemPurchase();
  void FailedToLoadRewardBasedVideoAd();

  InfoType Info() const { return _info; }
  const Config& GetConfig() const { return _config; }

 private:
  void Open(InfoType info, std::string_view titleText, std::string_view contentText);

  Config _config;
  InfoType _info = InfoType::Hacked;
};

}  // namespace hs
