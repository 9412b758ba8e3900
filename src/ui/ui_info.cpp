/*
 * Fills in and opens the information message. Each opener passes its kind and texts to Open, which
 * stores them through Setup and only then asks the screen controller to show the screen. That
 * order matters because Display reads _info to decide whether the message must be locked.
 */
#include "ui/ui_info.hpp"

#include <string>

#include "host/ui/button.hpp"
#include "host/ui/text.hpp"
#include "ui/currency_text.hpp"

namespace hs {

namespace {

constexpr std::string_view kHackedTitle = "Hacked";
constexpr std::string_view kHackedContent =
    "Hack detected! Change save file back to original data!";
constexpr std::string_view kInternetTitle = "Internet Failed";
constexpr std::string_view kInternetContent = "Not connected to the internet!";
constexpr std::string_view kFeedbackTitle = "Feedback";
constexpr std::string_view kFeedbackContent = "Successfully sent. Thank you for your feedback!";
constexpr std::string_view kPurchaseTitle = "Purchase";
constexpr std::string_view kRewardTitle = "Reward Video Ad";
constexpr std::string_view kRewardContent =
    "Sorry, no reward ads available. Please try again later!";

}  // namespace

UIInfo::UIInfo() : UIInfo(Config{}) {}
UIInfo::UIInfo(Config config) : _config(config) {}

void UIInfo::Display(bool displayUIBackground) {
  DisplayContract(displayUIBackground);
  // _info starts as Hacked, so a Display that no Setup came before also takes the locked path
  // below.
  if (_info != InfoType::Hacked) return;
  if (Button* ok = _config.okButton.Get()) ok->SetInteractable(false);
  if (UIController* controller = UIController::Instance) {
    controller->RemoveUIBackgroundButtonListeners();
  }
}

void UIInfo::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
}

void UIInfo::Update() {
  PressOnReturn(_config.okButton.Get());
}

void UIInfo::Setup(InfoType info, std::string_view titleText, std::string_view contentText) {
  // The kind is recorded even when a text component is absent, since Display depends on it and not
  // on the texts.
  _info = info;
  if (Text* title = _config.titleText.Get()) title->SetText(titleText);
  if (Text* content = _config.contentText.Get()) content->SetText(contentText);
}

void UIInfo::Open(InfoType info, std::string_view titleText, std::string_view contentText) {
  Setup(info, titleText, contentText);
  // Without a controller the texts are written but nothing is displayed.
  if (UIController* controller = UIController::Instance) controller->DisplayUIInfo();
}

void UIInfo::Hacked() {
  Open(InfoType::Hacked, kHackedTitle, kHackedContent);
}

void UIInfo::FailedInternetConnection() {
  Open(InfoType::FailedInternetConnection, kInternetTitle, kInternetContent);
}

void UIInfo::SentFeedback() {
  Open(InfoType::SentFeedback, kFeedbackTitle, kFeedbackContent);
}

void UIInfo::FailedShopItemPurchase() {
  // This text is joined at call time, unlike the constant ones. The temporary string lives until
  // Open returns, so the view passed down stays valid through Setup and the display request.
  Open(InfoType::FailedShopItemPurchase, kPurchaseTitle,
       "Purchase failed, not enough " + CurrencyInColour("") + ".");
}

void UIInfo::FailedToLoadRewardBasedVideoAd() {
  Open(InfoType::FailedToLoadRewardBasedVideoAd, kRewardTitle, kRewardContent);
}

}  // namespace hs
