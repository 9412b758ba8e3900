/*
 * Creates the widgets of the in-game canvas in code and wires them to the components that drive
 * them. BuildRunScreens puts the shared background and the screen controller on the canvas first,
 * then runs one builder per screen, and last registers each screen with the controller under its
 * type. Buttons that change screens look up UIController::Instance at the moment of the click,
 * while the continue overlay's buttons call their own screen. The finished HUD is then handed to
 * the game and mission controllers found in the scene, so those must be built beforehand for the
 * counters and the mission line to be connected.
 */
#include "scenes/run_screens.hpp"

#include <string>
#include <utility>

#include "diagnostics/debug.hpp"
#include "host/services/app_info.hpp"
#include "host/ui/button.hpp"
#include "host/core/engine.hpp"
#include "host/ui/image.hpp"
#include "host/services/platform_services.hpp"
#include "host/core/rect_transform.hpp"
#include "host/services/sprite.hpp"
#include "host/ui/text.hpp"
#include "progression/game_controller.hpp"
#include "progression/mission_controller.hpp"
#include "screens/ui_game.hpp"
#include "screens/ui_game_continue.hpp"
#include "screens/ui_game_over.hpp"
#include "screens/ui_view_coin.hpp"
#include "screens/ui_view_score.hpp"
#include "scenes/menu_screens.hpp"
#include "scenes/screen_widgets.hpp"
#include "ui/ui_animator.hpp"
#include "ui/ui_confirm.hpp"
#include "ui/ui_controller.hpp"
#include "ui/ui_credits.hpp"
#include "ui/ui_info.hpp"
#include "ui/ui_main_menu.hpp"
#include "ui/ui_pause.hpp"
#include "util/settings.hpp"

namespace hs {

namespace {

using UIType = UIController::UIType;

using namespace screen_widgets;

constexpr const char* kBarHex = "#5CC04CFF";
constexpr const char* kMissionCompleteText = "Mission Complete!";

// Carries the three components made by BuildHud back to BuildRunScreens. The pointers do not own
// anything; the components belong to their scene objects.
struct Hud {
  UIGame* screen = nullptr;
  UIViewScore* score = nullptr;
  UIViewCoin* coins = nullptr;
};

// Lays out the widgets first and adds the components afterwards, because UIGame's config and the
// two counters need the finished Text objects.
Hud BuildHud(SceneObject& canvas, const PlatformServices& services) {
  SceneObject* content = nullptr;
  SceneObject& object = ScreenObject(canvas, "UIGame", content);

  Image& scorePanel = Panel(*content, "Score", "panel_dark", At({0.5f, 1.0f}, {0, -6}, {112, 26}));
  Icon(scorePanel.Object(), "Star", "icon_star", At({0.0f, 0.5f}, {7, 0}, {14, 14}));
  // The anchors stretch the label over the panel, and sizeDelta then takes 16 units off the width:
  // 112 - 16 = 96. The shift of 8 to the right moves the number away from the star.
  Text& scoreText = Label(scorePanel.Object(), "Text", "0", 16.0f, TextAlignment::MiddleCenter,
                          {.anchorMin = {0, 0},
                           .anchorMax = {1, 1},
                           .anchoredPosition = {8, 1},
                           .sizeDelta = {-16, 0}});

  Image& coinPanel = Panel(*content, "Coins", "panel_dark", At({1.0f, 1.0f}, {-8, -6}, {84, 26}));
  Icon(coinPanel.Object(), "Coin", "icon_coin", At({0.0f, 0.5f}, {6, 0}, {14, 14}));
  Text& coinText = Label(coinPanel.Object(), "Text", "0", 14.0f, TextAlignment::MiddleRight,
                         {.anchorMin = {0, 0},
                          .anchorMax = {1, 1},
                          .anchoredPosition = {4, 1},
                          .sizeDelta = {-24, 0}});

  // The offset depends on the coin panel: that begins 8 units from the right edge and is 84 wide,
  // so it ends at 92, and 98 leaves a gap of 6. Widening the panel means moving this button too.
  Button& pause = IconButton(*content, "Pause", "button_blue", "icon_pause",
                             At({1.0f, 1.0f}, {-98, -6}, {26, 26}));
  // The handler captures nothing and asks for the controller on each click, so a click without a
  // controller does nothing.
  pause.OnClick().AddListener([] {
    if (UIController* controller = UIController::Instance) controller->DisplayUIPause();
  });

  Image& missionPanel =
      Panel(*content, "Mission", "panel_dark", At({0.5f, 1.0f}, {0, -36}, {300, 22}));
  Icon(missionPanel.Object(), "Icon", "icon_mission", At({0.0f, 0.5f}, {5, 0}, {12, 12}));
  Text& missionContent = Label(missionPanel.Object(), "Content", "", 11.0f,
                               TextAlignment::MiddleLeft, At({0.0f, 0.5f}, {22, 1}, {214, 18}));
  // The counter and the maximum are separate labels set edge to edge: their offsets, -34 and -6,
  // differ by 28, the width of each. Right alignment here and left alignment in the next label
  // make the two numbers meet at the shared edge, whatever their digits.
  Text& missionCounter = Label(missionPanel.Object(), "Counter", "", 11.0f,
                               TextAlignment::MiddleRight, At({1.0f, 0.5f}, {-34, 1}, {28, 18}));
  Text& missionMax = Label(missionPanel.Object(), "Max", "", 11.0f, TextAlignment::MiddleLeft,
                           At({1.0f, 0.5f}, {-6, 1}, {28, 18}));
  Text& missionComplete =
      Label(*content, "MissionComplete", kMissionCompleteText, 14.0f, TextAlignment::MiddleCenter,
            At({0.5f, 1.0f}, {0, -60}, {200, 20}), kGoldHex);
  missionComplete.SetBold(true);
  // Starts hidden; the screen receives a handle to the label through its config below.
  missionComplete.Object().SetActive(false);

  object.AddComponent<UIAnimator>();
  Hud hud;
  hud.screen = &object.AddComponent<UIGame>(UIGame::Config{
      .displayRewardVasedVideoAdType = UIGame::DisplayRewardVasedVideoAdType::Currency,
      // TODO(wire): the main menu's two rewarded-video offer buttons, once the main menu exists.
      .currencyOfferButton = {},
      .suspensionOfferButton = {},
      .missionContentText = ComponentHandle<Text>(&missionContent),
      .missionCurrentCounterText = ComponentHandle<Text>(&missionCounter),
      .missionMaxCounterText = ComponentHandle<Text>(&missionMax),
      .missionCompleteText = ComponentHandle<Text>(&missionComplete),
      .localClock = services.localClock,
  });
  // Each counter sits on the same object as the text it is given, so the raw pointer and its user
  // belong to one object.
  hud.score = &scoreText.Object().AddComponent<UIViewScore>(&scoreText);
  hud.coins = &coinText.Object().AddComponent<UIViewCoin>(&coinText);
  return hud;
}

// Builds the overlay that offers to continue a run, with a progress bar and two answers. The
// screen component is added last, once the config holds handles to the bar and the No button.
UIGameContinue& BuildContinue(SceneObject& canvas, const PlatformServices& services,
                              RuntimePlatform platform) {
  SceneObject* content = nullptr;
  SceneObject& object = ScreenObject(canvas, "UIGameContinue", content);
  Image& panel = Panel(*content, "Panel", "panel", At({0.5f, 0.5f}, {0, 0}, {220, 140}));
  SceneObject& p = panel.Object();
  Label(p, "Title", "Continue?", 20.0f, TextAlignment::MiddleCenter,
        At({0.5f, 1.0f}, {0, -12}, {200, 26}), kGoldHex)
      .SetBold(true);
  Label(p, "Hint", "Watch a video to keep playing", 10.0f, TextAlignment::MiddleCenter,
        At({0.5f, 1.0f}, {0, -38}, {200, 14}));
  Image& barBack = Panel(p, "Bar", "bar_back", At({0.5f, 0.5f}, {0, 4}, {180, 14}));
  // A solid fill in the bar art's green: a stretched sprite would smear its outline.
  Image& barFill =
      RectTransform::Create(barBack.Object(), "Fill",
                            {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-6, -6}})
          .Object()
          .AddComponent<Image>();
  barFill.SetColor(Hex(kBarHex));
  barFill.SetRaycastTarget(false);
  // With a horizontal fill from the left, progress is shown by the image's fill amount, and its
  // rect keeps its size, 174 by 8 inside the 180 by 14 bar.
  barFill.SetType(Image::Type::Filled);
  barFill.SetFillMethod(Image::FillMethod::Horizontal);
  barFill.SetFillOrigin(FillOrigin::Left);

  Button& yes = TextButton(p, "Yes", "button_green", "Yes", "icon_video",
                           At({0.5f, 0.0f}, {-48, 14}, {92, 30}));
  Button& no =
      TextButton(p, "No", "button_red", "No", nullptr, At({0.5f, 0.0f}, {52, 14}, {72, 30}));
  no.Object().SetActive(false);  // appears after its delay

  const Settings* settings = services.settings;
  UIGameContinue::Config config;
  config.progressBarImage = ComponentHandle<Image>(&barFill);
  config.noButton = no.Object().Handle();
  config.platform = platform;
  // Without settings the config keeps its own defaults. The fallback for maxTime is read from the
  // config itself, so that default is defined in one place only.
  if (settings != nullptr) {
    config.gameContinueEnabled = settings->GetBool("screens.gameContinueEnabled", true);
    config.maxTime = settings->GetFloat("screens.continueMaxTime", config.maxTime);
    config.countUp = settings->GetBool("screens.continueCountUp", false);
  }
  object.AddComponent<UIAnimator>();
  UIGameContinue& screen = object.AddComponent<UIGameContinue>(config);
  // The capture refers to the component, not to the local name, so it outlives this function. It
  // does rely on the screen component existing for as long as its buttons can be clicked.
  yes.OnClick().AddListener([&screen] { screen.Yes(); });
  no.OnClick().AddListener([&screen] { screen.No(); });
  return screen;
}

// Builds the game-over overlay; the two score labels start with placeholder text and are passed to
// UIGameOver as handles.
UIGameOver& BuildGameOver(SceneObject& canvas, RuntimePlatform platform) {
  SceneObject* content = nullptr;
  SceneObject& object = ScreenObject(canvas, "UIGameOver", content);
  Image& panel = Panel(*content, "Panel", "panel", At({0.5f, 0.5f}, {0, 0}, {230, 160}));
  SceneObject& p = panel.Object();
  Label(p, "Title", "Game Over", 22.0f, TextAlignment::MiddleCenter,
        At({0.5f, 1.0f}, {0, -12}, {210, 28}), kGoldHex)
      .SetBold(true);
  Text& score = Label(p, "Score", "Score: 0", 16.0f, TextAlignment::MiddleCenter,
                      At({0.5f, 0.5f}, {0, 20}, {200, 22}));
  Text& highScore = Label(p, "HighScore", "High Score: 0", 13.0f, TextAlignment::MiddleCenter,
                          At({0.5f, 0.5f}, {0, -2}, {200, 18}), kGoldHex);

  Button& again = TextButton(p, "PlayAgain", "button_green", "Play Again", "icon_replay",
                             At({0.5f, 0.0f}, {0, 16}, {124, 30}));
  // Playing again only asks the controller for the Game screen; no run is started directly from
  // here.
  again.OnClick().AddListener([] {
    if (UIController* controller = UIController::Instance) controller->DisplayUIGame();
  });
  Button& home =
      IconButton(p, "Home", "button_blue", "icon_home", At({0.5f, 0.0f}, {84, 16}, {30, 30}));
  home.OnClick().AddListener([] {
    if (UIController* controller = UIController::Instance) controller->DisplayUIMainMenu();
  });

  object.AddComponent<UIAnimator>();
  return object.AddComponent<UIGameOver>(UIGameOver::Config{
      .scoreText = ComponentHandle<Text>(&score),
      .highScoreText = ComponentHandle<Text>(&highScore),
      .platform = platform,
  });
}

// The comparison is exact and case-sensitive: "Game" opens the HUD, whereas "game" logs an error
// and opens the main menu. Null settings count as "MainMenu" and log nothing.
UIController::FirstUIType FirstUIFromSettings(const Settings* settings) {
  const std::string name =
      settings != nullptr ? settings->GetString("screens.firstUI", "MainMenu") : "MainMenu";
  if (name == "Game") return UIController::FirstUIType::Game;
  if (name != "MainMenu") {
    Debug::LogError("Settings: unknown screens.firstUI \"" + name + "\"; opening on MainMenu");
  }
  return UIController::FirstUIType::MainMenu;
}

}  // namespace

RunScreens BuildRunScreens(Engine& engine, SceneObject& canvas, const PlatformServices& services) {
  // Held until the function returns, so the registration and the hand-over at the end still happen
  // inside the build scope.
  Engine::BuildScope scope(engine);
  const RuntimePlatform platform =
      services.appInfo != nullptr ? services.appInfo->platform : RuntimePlatform::OtherPlatform;

  // Created before any screen, so that it is drawn beneath them all.
  SceneObject& background = RectTransform::Create(canvas, "UIBackground", Stretch()).Object();
  Image& shade = background.AddComponent<Image>();
  shade.SetColor(Hex(kShadeHex));
  Button& backgroundButton = background.AddComponent<Button>();
  backgroundButton.SetTransition(Selectable::Transition::None);
  // The background starts out of use: its button takes no clicks and its rect is parked kOffscreen
  // units below its place. The controller gets its handle through the config.
  backgroundButton.SetInteractable(false);
  background.Rect()->SetAnchoredPosition({0, -UIAnimator::kOffscreen});

  UIController::Config config;
  config.uiBackgroundGO = background.Handle();
  config.firstUI = FirstUIFromSettings(services.settings);
  // TODO(wire): the age gate asks for the opening screen once it exists.
  config.openFirstUIOnStart = true;
  config.platform = platform;
  RunScreens screens;
  screens.controller = &canvas.AddComponent<UIController>(config);
  backgroundButton.OnClick().AddListener([] {
    if (UIController* controller = UIController::Instance) controller->UIBackground();
  });

  // In drawing order: the full screens, the overlays of a run, the dialogs above everything.
  const Hud hud = BuildHud(canvas, services);
  screens.game = hud.screen;
  screens.score = hud.score;
  screens.coins = hud.coins;
  screens.mainMenu = &menu_screens::BuildMainMenu(canvas, services);
  screens.credits = &menu_screens::BuildCredits(canvas, services);
  screens.pause = &menu_screens::BuildPause(canvas);
  screens.gameContinue = &BuildContinue(canvas, services, platform);
  screens.gameOver = &BuildGameOver(canvas, platform);
  screens.confirm = &menu_screens::BuildConfirm(canvas, services);
  screens.info = &menu_screens::BuildInfo(canvas);
  // A screen missing from this table is unknown to the controller. A new full screen must also be
  // added to IsFullScreen in run_controls.cpp, or the in-game controls will be decided by whatever
  // lies under it in the stack.
  const std::pair<UIType, UIScreen*> registry[] = {
      {UIType::Game, screens.game},         {UIType::MainMenu, screens.mainMenu},
      {UIType::Credits, screens.credits},   {UIType::Pause, screens.pause},
      {UIType::GameContinue, screens.gameContinue},
      {UIType::GameOver, screens.gameOver}, {UIType::Confirm, screens.confirm},
      {UIType::Info, screens.info},
  };
  for (const auto& [type, screen] : registry) screens.controller->SetScreen(type, screen);

  // The scene registry builds the game controllers before these screens, which is why they can be
  // found here. If one is absent, its views are simply left unconnected.
  if (GameController* game = engine.FindObjectOfType<GameController>(true)) {
    game->SetUIViewScore(InterfaceHandle<IScoreView>::Of(screens.score));
    game->SetUIViewCoin(InterfaceHandle<ICoinView>::Of(screens.coins));
  }
  // The HUD screen itself serves as the mission view, so it is passed rather than a separate
  // component.
  if (MissionController* missions = engine.FindObjectOfType<MissionController>(true)) {
    missions->SetMissionInfoView(InterfaceHandle<IMissionInfoView>::Of(screens.game));
  }
  return screens;
}

}  // namespace hs
