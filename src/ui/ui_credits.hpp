#pragma once
// The credits screen with links to the maker's pages. The two link handlers play the click,
// then open an address through the URL opener (whose scheme allow-list refuses anything that is
// not a web, store or mail address):
//   VostrelGames          the maker's developer page on the Android store (Android and the
//                         development editor) or on the iOS store (iPhone); elsewhere nothing
//   VostrelGamesFacebook  the maker's social-network page, on every platform
// The addresses are settings; an empty one opens nothing and is logged as a warning.

#include <string>

#include "ui/ui_screen.hpp"

namespace hs {

class UrlOpener;

class UICredits : public UIScreen {
 public:
  // Values set with the scene.
  struct Config {
    std::string androidDeveloperPage;
    std::string iOSDeveloperPage;
    std::string socialPage;
    RuntimePlatform platform = RuntimePlatform::OtherPlatform;
    UrlOpener* urlOpener = nullptr;  // none: the links open nothing
  };

  UICredits();
  explicit UICredits(Config config);

  UIController::UIType Type() const override { return UIController::UIType::Credits; }
  void Display(bool displayUIBackground) override;
  void Hide(bool hideUIBackground) override;

  void VostrelGames();
  void VostrelGamesFacebook();

  // Whether VostrelGames opens anything on this platform.
  bool OpensDeveloperPage() const;
  const Config& GetConfig() const { return _config; }

 private:
  void Open(const std::string& address, const char* what) const;

  Config _config;
};

}  // namespace hs
