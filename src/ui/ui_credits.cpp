/*
 * Both link handlers follow one path: play the click, pick an address and pass it to Open, which
 * logs an empty address and stops before the opener is reached. The addresses are cleaned once in
 * the constructor, so the handlers use them as stored.
 */
#include "ui/ui_credits.hpp"

#include <string>

#include "diagnostics/debug.hpp"
#include "host/services/url_opener.hpp"
#include "util/string_extension.hpp"

namespace hs {

UICredits::UICredits() : UICredits(Config{}) {}
UICredits::UICredits(Config config) : _config(std::move(config)) {
  // Addresses are identifiers: never any white space in them.
  _config.androidDeveloperPage = StringExtension::RemoveWhiteSpaces(_config.androidDeveloperPage);
  _config.iOSDeveloperPage = StringExtension::RemoveWhiteSpaces(_config.iOSDeveloperPage);
  _config.socialPage = StringExtension::RemoveWhiteSpaces(_config.socialPage);
}

void UICredits::Display(bool displayUIBackground) {
  DisplayContract(displayUIBackground);
}

void UICredits::Hide(bool hideUIBackground) {
  HideContract(hideUIBackground);
}

bool UICredits::OpensDeveloperPage() const {
  return _config.platform != RuntimePlatform::OtherPlatform;
}

void UICredits::VostrelGames() {
  Click();
  // The editor uses the Android page. On OtherPlatform the click has already sounded but nothing
  // opens, which matches OpensDeveloperPage returning false.
  switch (_config.platform) {
    case RuntimePlatform::Android:
    case RuntimePlatform::Editor:
      Open(_config.androidDeveloperPage, "Android developer page");
      break;
    case RuntimePlatform::IPhonePlayer:
      Open(_config.iOSDeveloperPage, "iOS developer page");
      break;
    case RuntimePlatform::OtherPlatform:
      break;
  }
}

void UICredits::VostrelGamesFacebook() {
  Click();
  Open(_config.socialPage, "social page");
}

void UICredits::Open(const std::string& address, const char* what) const {
  if (address.empty()) {
    Debug::LogWarning(std::string("UICredits: no address is set for the maker's ") + what + ".");
    return;
  }
  // A missing opener is skipped without a log, and the opener's result is discarded, so callers
  // never learn whether the address was opened.
  if (_config.urlOpener != nullptr) (void)_config.urlOpener->Open(address);
}

}  // namespace hs
