#pragma once
// The screens on the in-game canvas: the screen controller (on the canvas object, so the canvas
// and its scaler are its own), the shared dimmed background, the HUD (score and coin counters,
// mission line, mission-complete label, pause button), the main menu and credits, the pause,
// continue and game-over overlays, and the confirm and info dialogs (menu_screens.hpp). Called
// by the Game scene builder inside its build, after the controllers and the in-game controls, so
// the screens draw above the joystick and buttons.
//
// The controller opens on the main menu by itself (a run starts when its Play shows the HUD)
// until the age gate takes over the opening. The score and coin counters are handed to the
// scene's GameController when there is one.
//
// Layout in canvas units of the 480 x 320 reference (match 0.5), pixel-art panels and buttons
// from assets/sprites (panel, panel_dark, button_*, bar_*, icon_*).

namespace hs {

class Engine;
class SceneObject;
class UIConfirm;
class UIController;
class UICredits;
class UIGame;
class UIGameContinue;
class UIGameOver;
class UIInfo;
class UIMainMenu;
class UIPause;
class UIViewCoin;
class UIViewScore;
struct PlatformServices;

struct RunScreens {
  UIController* controller = nullptr;
  UIGame* game = nullptr;
  UIMainMenu* mainMenu = nullptr;
  UICredits* credits = nullptr;
  UIPause* pause = nullptr;
  UIGameContinue* gameContinue = nullptr;
  UIGameOver* gameOver = nullptr;
  UIConfirm* confirm = nullptr;
  UIInfo* info = nullptr;
  UIViewScore* score = nullptr;
  UIViewCoin* coins = nullptr;
};

// `canvas` carries a Canvas (and normally a CanvasScaler). Settings read from `services`:
//   screens.firstUI              "MainMenu" (default) or "Game": the opening screen
//   screens.gameContinueEnabled  bool (true)
//   screens.continueMaxTime      seconds of real time (10)
//   screens.continueCountUp      bool (false)
RunScreens BuildRunScreens(Engine& engine, SceneObject& canvas, const PlatformServices& services);

}  // namespace hs
