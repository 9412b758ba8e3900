/*
 * Builds the main menu, credits, pause, confirm and info screens as object trees under the canvas.
 * Each builder gets an object and its content parent from ScreenObject, hangs panels, labels and
 * buttons on the content, then adds a UIAnimator followed by the screen component, which it
 * returns. Navigation clicks go to the shared UIController; the credits links and the confirm
 * dialog's Yes call the screen component itself, so those listeners are attached after it exists.
 * Optional services are null-checked here or passed on in the screen's Config.
 */
#include "scenes/menu_screens.hpp"

#include <string>

#include "host/core/scene_object.hpp"
#include "host/services/app_info.hpp"
#include "host/services/platform_services.hpp"
#include "host/ui/button.hpp"
#include "host/ui/image.hpp"
#include "host/ui/text.hpp"
#include "scenes/screen_widgets.hpp"
#include "ui/ui_animator.hpp"
#include "ui/ui_confirm.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_credits.hpp"
#include "ui/ui_info.hpp"
#include "ui/ui_main_menu.hpp"
#include "ui/ui_pause.hpp"
#include "util/settings.hpp"

namespace hs::menu_screens {

namespace {

using namespace screen_widgets;

// Shown on both the main menu plate and the credits panel.
constexpr const char* kTitle = "Harbour Siege";
constexpr Vector2 kDialogSize{270, 150};  // canvas units; fits the 266-unit height of 19.5:9

// The screen controller's close action, for close and "No" buttons.
void CloseOnClick(Button& button) {
  // The controller is looked up at click time, not when the screen is built, so a screen may be
  // built before the controller exists. A click without one does nothing.
  button.OnClick().AddListener([] {
    if (UIController* controller = UIController::Instance) controller->UIHide();
  });
}

// A screen request of the controller on a button's click.
void RequestOnClick(Button& button, void (UIController::*request)()) {
  // The member pointer is captured by value, so one helper serves every argument-free request of
  // the controller. As in CloseOnClick, the instance is read anew on each click.
  button.OnClick().AddListener([request] {
    if (UIController* controller = UIController::Instance) (controller->*request)();
  });
}

// Relies on the caption being a child named "Text" that carries a Text component; if either is
// absent, the button keeps its size without any error.
void SetCaptionSize(Button& button, float size) {
  if (SceneObject* caption = button.Object().FindChild("Text")) {
    if (Text* text = caption->GetComponent<Text>()) text->SetFontSize(size);
  }
}

Text& Title(SceneObject& panel, std::string_view text, float width) {
  // Hangs 10 units below the panel's top edge. The confirm and info dialogs pass an empty text and
  // give their screen a handle to the label instead.
  Text& title = Label(panel, "Title", text, 18.0f, TextAlignment::MiddleCenter,
                      At({0.5f, 1.0f}, {0, -10}, {width, 26}), kGoldHex);
  title.SetBold(true);
  return title;
}

// A wrapped, rich-text message in the middle of a dialog panel.
Text& Message(SceneObject& panel, Vector2 position, Vector2 size) {
  Text& content = Label(panel, "Content", "", 13.0f, TextAlignment::MiddleCenter,
                        At({0.5f, 0.5f}, position, size));
  // Lets a long message break within the box, whose width the callers take from the dialog: 270 -
  // 30 = 240 units.
  content.SetWordWrapping(true);
  content.SetRichText(true);
  return content;
}

// Missing settings and a missing key both give an empty string, so callers need no null check of
// their own.
std::string SettingOr(const PlatformServices& services, std::string_view key) {
  return services.settings != nullptr ? services.settings->GetString(key, "") : std::string();
}

RuntimePlatform PlatformOf(const PlatformServices& services) {
  return services.appInfo != nullptr ? services.appInfo->platform : RuntimePlatform::OtherPlatform;
}

// The small red "!" on the missions button while a reward waits.
SceneObject& MissionBadge(SceneObject& button) {
  // Sits over the button's top right corner, shifted 5 units outwards both ways. It is built
  // inactive and returned so that BuildMainMenu can pass its handle to the menu.
  Image& badge = Panel(button, "Badge", "button_red", At({1.0f, 1.0f}, {5, 5}, {16, 16}));
  Text& mark = Label(badge.Object(), "Text", "!", 12.0f, TextAlignment::MiddleCenter, Stretch());
  mark.SetBold(true);
  badge.Object().SetActive(false);
  return badge.Object();
}

}  // namespace

UIMainMenu& BuildMainMenu(SceneObject& canvas, const PlatformServices& services) {
  SceneObject* content = nullptr;
  SceneObject& object = ScreenObject(canvas, "UIMainMenu", content);

  // The harbour stays in view behind the menu: only the title sits on a plate.
  Image& plate = Panel(*content, "Title", "panel_dark", At({0.5f, 1.0f}, {0, -10}, {250, 46}));
  Icon(plate.Object(), "Badge", "logo_badge", At({0.0f, 0.5f}, {6, 0}, {34, 34}));
  // Shifted 17 units right of centre: the 200-wide box spans -83 to 117 on a plate reaching from
  // -125 to 125, which leaves the left end for the badge.
  Label(plate.Object(), "Text", kTitle, 24.0f, TextAlignment::MiddleCenter,
        At({0.5f, 0.5f}, {17, 1}, {200, 36}), kGoldHex)
      .SetBold(true);

  Button& play = TextButton(*content, "MainMenuPlay", "button_green", "Play", "icon_play",
                            At({0.5f, 0.5f}, {0, 32}, {150, 40}));
  SetCaptionSize(play, 18.0f);
  RequestOnClick(play, &UIController::DisplayUIGame);

  // One button of the bottom row: object name, caption, icon and the controller request sent on
  // click.
  struct Entry {
    const char* name;
    const char* caption;
    const char* icon;
    void (UIController::*request)();
  };
  // Listed left to right. The Missions entry has to stay, because the badge made for it is
  // dereferenced after the loop.
  constexpr Entry kRow[] = {
      {"MainMenuShop", "Shop", "icon_shop", &UIController::DisplayUIShop},
      {"MainMenuMissions", "Missions", "icon_mission", &UIController::DisplayUIMission},
      {"MainMenuOptions", "Options", "icon_settings", &UIController::DisplayUIOptions},
      {"MainMenuCredits", "Credits", "icon_star_white", &UIController::DisplayUICredits},
  };
  SceneObject* badge = nullptr;
  // Centre of the first button. Buttons are 100 wide with a 6-unit gap, so the step is 106 and the
  // centres fall at -159, -53, 53 and 159, symmetric about the middle. For another count, start at
  // -106 * (count - 1) / 2.
  float x = -159.0f;
  for (const Entry& entry : kRow) {
    Button& button = TextButton(*content, entry.name, "button_blue", entry.caption, entry.icon,
                                At({0.5f, 0.5f}, {x, -72}, {100, 30}));
    RequestOnClick(button, entry.request);
    // The missions button is recognised by its request, so renaming the object or caption does not
    // lose the badge.
    if (entry.request == &UIController::DisplayUIMission) badge = &MissionBadge(button.Object());
    x += 106.0f;
  }

  object.AddComponent<UIAnimator>();
  UIMainMenu::Config config;
  config.missionBadge = badge->Handle();
  // With settings present, a missing key counts as enabled; without settings, the default in
  // UIMainMenu::Config stands.
  if (services.settings != nullptr) {
    config.missionEnabled = services.settings->GetBool("mainMenu.missionEnabled", true);
  }
  return object.AddComponent<UIMainMenu>(config);
}

UICredits& BuildCredits(SceneObject& canvas, const PlatformServices& services) {
  SceneObject* content = nullptr;
  SceneObject& object = ScreenObject(canvas, "UICredits", content);
  Image& panel = Panel(*content, "Panel", "panel", At({0.5f, 0.5f}, {0, 0}, {300, 200}));
  SceneObject& p = panel.Object();
  Title(p, "Credits", 220).SetFontSize(22.0f);
  Label(p, "Game", kTitle, 16.0f, TextAlignment::MiddleCenter,
        At({0.5f, 0.5f}, {0, 34}, {260, 20}))
      .SetBold(true);
  Label(p, "Maker", "A game by Vostrel Games", 13.0f, TextAlignment::MiddleCenter,
        At({0.5f, 0.5f}, {0, 12}, {260, 18}));
  Label(p, "Thanks", "Thank you for playing!", 12.0f, TextAlignment::MiddleCenter,
        At({0.5f, 0.5f}, {0, -10}, {260, 18}), kGoldHex);

  Button& close = IconButton(p, "CreditsClose", "button_red", "icon_close",
                             At({1.0f, 1.0f}, {-8, -8}, {26, 26}));
  CloseOnClick(close);

  UICredits::Config config;
  config.androidDeveloperPage = SettingOr(services, "credits.androidDeveloperPage");
  config.iOSDeveloperPage = SettingOr(services, "credits.iosDeveloperPage");
  config.socialPage = SettingOr(services, "credits.socialPage");
  config.platform = PlatformOf(services);
  config.urlOpener = services.urlOpener;
  object.AddComponent<UIAnimator>();
  // Created before the link buttons because the layout below asks it whether the developer page
  // can open, and their listeners refer to it.
  UICredits& screen = object.AddComponent<UICredits>(config);

  // The developer page opens nothing on the desktop, so it gets no button there.
  const bool storeButton = screen.OpensDeveloperPage();
  // With two buttons the centres are at 64 and -64, leaving 8 units between the 120-wide buttons;
  // alone, this one moves to the middle.
  Button& social = TextButton(p, "CreditsSocial", "button_blue", "Follow Us", "icon_heart",
                              At({0.5f, 0.0f}, {storeButton ? 64.0f : 0.0f, 16}, {120, 30}));
  // The listener holds a plain reference, so the screen component must live as long as this button
  // can be clicked. The same goes for the other links and the confirm dialog's Yes.
  social.OnClick().AddListener([&screen] { screen.VostrelGamesFacebook(); });
  if (storeButton) {
    Button& more = TextButton(p, "CreditsMoreGames", "button_blue", "More Games", "icon_plus",
                              At({0.5f, 0.0f}, {-64, 16}, {120, 30}));
    more.OnClick().AddListener([&screen] { screen.VostrelGames(); });
  }
  return screen;
}

UIPause& BuildPause(SceneObject& canvas) {
  SceneObject* content = nullptr;
  SceneObject& object = ScreenObject(canvas, "UIPause", content);
  Image& panel = Panel(*content, "Panel", "panel", At({0.5f, 0.5f}, {0, 0}, {200, 136}));
  SceneObject& p = panel.Object();
  Title(p, "Paused", 180).SetFontSize(22.0f);
  Button& resume = TextButton(p, "PauseResume", "button_green", "Resume", "icon_play",
                              At({0.5f, 0.5f}, {0, -2}, {136, 30}));
  // Resuming is just closing this screen through the controller; nothing here touches the run
  // itself.
  CloseOnClick(resume);
  Button& home = TextButton(p, "PauseHome", "button_blue", "Home", "icon_home",
                            At({0.5f, 0.0f}, {0, 14}, {136, 30}));
  // Goes straight to the main menu request, with no confirm dialog in between.
  RequestOnClick(home, &UIController::DisplayUIMainMenu);
  object.AddComponent<UIAnimator>();
  return object.AddComponent<UIPause>();
}

UIConfirm& BuildConfirm(SceneObject& canvas, const PlatformServices& services) {
  SceneObject* content = nullptr;
  SceneObject& object = ScreenObject(canvas, "UIConfirm", content);
  Image& panel = Panel(*content, "Panel", "panel", At({0.5f, 0.5f}, {0, 0}, kDialogSize));
  SceneObject& p = panel.Object();
  Text& title = Title(p, "", kDialogSize.x - 20);
  Text& message = Message(p, {0, 10}, {kDialogSize.x - 30, 60});
  // Yes and No are centred 60 units either side of the middle, which leaves 20 units between the
  // 100-wide buttons.
  Button& yes = TextButton(p, "ConfirmYes", "button_green", "Yes", "icon_check",
                           At({0.5f, 0.0f}, {-60, 14}, {100, 30}));
  Button& no = TextButton(p, "ConfirmNo", "button_red", "No", "icon_close",
                          At({0.5f, 0.0f}, {60, 14}, {100, 30}));
  // No needs nothing from the screen, so it is wired at once; Yes has to wait until the UIConfirm
  // component exists.
  CloseOnClick(no);

  UIConfirm::Config config;
  // Title and message were built empty; these handles are how the screen reaches them and the Yes
  // button.
  config.titleText = ComponentHandle<Text>(&title);
  config.contentText = ComponentHandle<Text>(&message);
  config.yesButton = ComponentHandle<Button>(&yes);
  config.appControl = services.appControl;
  if (services.settings != nullptr) {
    // The config's own default is passed as the fallback, so a missing key leaves the amount
    // unchanged.
    config.rewardBasedVideoRewardAmount = services.settings->GetInt(
        "adController.admobRewardBasedVideoRewardAmount", config.rewardBasedVideoRewardAmount);
  }
  object.AddComponent<UIAnimator>();
  UIConfirm& screen = object.AddComponent<UIConfirm>(config);
  yes.OnClick().AddListener([&screen] { screen.Yes(); });
  return screen;
}

UIInfo& BuildInfo(SceneObject& canvas) {
  SceneObject* content = nullptr;
  SceneObject& object = ScreenObject(canvas, "UIInfo", content);
  // Ten units lower than the confirm dialog, with the message box cut from 60 to 52 to match.
  const Vector2 size{kDialogSize.x, 140};
  Image& panel = Panel(*content, "Panel", "panel", At({0.5f, 0.5f}, {0, 0}, size));
  SceneObject& p = panel.Object();
  Text& title = Title(p, "", size.x - 20);
  Text& message = Message(p, {0, 8}, {size.x - 30, 52});
  Button& ok = TextButton(p, "InfoOk", "button_green", "OK", "icon_check",
                          At({0.5f, 0.0f}, {0, 14}, {100, 30}));
  // OK only closes the dialog, and the screen also receives a handle to the button.
  CloseOnClick(ok);
  object.AddComponent<UIAnimator>();
  return object.AddComponent<UIInfo>(UIInfo::Config{
      .titleText = ComponentHandle<Text>(&title),
      .contentText = ComponentHandle<Text>(&message),
      .okButton = ComponentHandle<Button>(&ok),
  });
}

}  // namespace hs::menu_screens
