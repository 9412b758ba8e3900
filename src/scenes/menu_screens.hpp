#pragma once
// The menus and dialogs of the in-game canvas, each a screen object with a UIAnimator and its
// screen component, registered with the screen controller by BuildRunScreens (which calls these
// in drawing order: full screens first, overlays above them, the dialogs on top of all).
//
// Object names a script clicks by name alone (unique in the scene):
//   main menu  MainMenuPlay, MainMenuShop, MainMenuMissions, MainMenuOptions, MainMenuCredits
//   pause      PauseResume, PauseHome
//   dialogs    ConfirmYes, ConfirmNo, InfoOk
//   credits    CreditsMoreGames (not on the desktop, where it opens nothing), CreditsSocial,
//              CreditsClose
//
// Settings read from the services:
//   credits.androidDeveloperPage, credits.iosDeveloperPage, credits.socialPage   addresses
//   adController.admobRewardBasedVideoRewardAmount   coins a Currency video pays (20)
//   mainMenu.missionEnabled                          bool (true): the unclaimed-reward badge

namespace hs {

class SceneObject;
class UIConfirm;
class UICredits;
class UIInfo;
class UIMainMenu;
class UIPause;
struct PlatformServices;

namespace menu_screens {

UIMainMenu& BuildMainMenu(SceneObject& canvas, const PlatformServices& services);
UICredits& BuildCredits(SceneObject& canvas, const PlatformServices& services);
UIPause& BuildPause(SceneObject& canvas);
UIConfirm& BuildConfirm(SceneObject& canvas, const PlatformServices& services);
UIInfo& BuildInfo(SceneObject& canvas);

}  // namespace menu_screens
}  // namespace hs
